#pragma once
// EnemyMoving: an enemy that walks the ground plane. It chases the player it sees until he is within
// its attack reach, walks the points of a patrol group, walks to wander targets its kind gives it,
// turns by mirroring itself or a sprite group, and tells its animator whether it moves. It never
// starts a patrol or a wander by itself: the content's first action or the kind does. Movement places
// the object directly along the level part of the way to its target.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/enemies/enemy.hpp"

namespace engine {
struct Collision;
class SceneObject;
}  // namespace engine

namespace game {

class PatrolPointGroup;

class EnemyMoving : public Enemy {
public:
    static void DescribeFields(engine::Fields<EnemyMoving> f);

    // --- content settings ----------------------------------------------------------------------
    float speed = 1;              // units a second
    float wanderRange = 0;        // width of the square wander targets are drawn from, for kinds
    int wanderFrequency = 2;      // weight of a wander in a kind's choice
    float directionLimit = 0.5f;  // least seconds between two mirrorings
    engine::Ref<PatrolPointGroup> patrolPointGroup;
    engine::Ref<engine::SceneObject> spriteGroup;  // mirrored instead of the enemy when set

    // --- run-time state others read ------------------------------------------------------------
    engine::Vector3 wanderPosition{0.0f};  // where it started, or where a chase ended

    static constexpr float kPatrolReach = 0.5f;  // a patrol point this near counts as reached
    static constexpr float kWanderReach = 0.2f;  // a wander target this near counts as reached
    static constexpr float kBlocked = 0.00001f;  // moved less than this: blocked

    // The enemy's start; the wander centre and target are where it stands; reads the patrol.
    void OnStart() override;
    // The creature's frame; a patrol is forgotten once the action leaves it.
    void OnFrame() override;
    // The enemy's living frame, then facing and the moving flag.
    void UpdateAlive() override;
    // The attack cycle, then a chase that stops within reach and during attacks.
    void UpdatePlayerInSight() override;
    // Losing sight, then a wander, a patrol or the end of a chase.
    void UpdateNoPlayerInSight() override;
    // A frozen enemy stands still.
    void OnIced() override;
    // A wander ends on bumping anything that is not terrain.
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Mirrors itself or its sprite group toward the target, at most once per directionLimit.
    virtual void UpdateFacing();
    // Facing, then whether it moved this frame.
    virtual void UpdatePostMovement();
    // One step along the aim, level.
    virtual void MoveTowardTarget();

    // Heads for the nearest patrol point; false without points.
    bool StartPatrol();

    bool moving() const { return _moving; }
    bool patroling() const { return _patroling; }
    int currentPatrolPoint() const { return _currentPatrolPoint; }
    float originalSpeed() const { return _originalSpeed; }
    const std::vector<engine::Vector3>& patrolPoints() const { return _patrolPoints; }

protected:
    void StepPatrol();
    engine::Vector3 PatrolTarget(int index) const;
    engine::Transform& FacingTransform();

    int _currentPatrolPoint = 0;
    bool _patroling = false;
    bool _verticalPatroling = false;  // targets keep the points' own height; nothing sets it yet
    std::vector<engine::Vector3> _patrolPoints;
    bool _moving = false;
    float _moveDelta = 0;
    float _minMove = 0;
    float _facingDelay = 0;
    engine::Vector3 _lastPosition{0.0f};
    float _originalSpeed = 1;
};

}  // namespace game
