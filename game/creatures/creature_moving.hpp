#pragma once
// CreatureMoving: a creature that walks the ground plane by itself. Between sightings it idles and
// wanders around a centre, choosing at random between idle animations and short walks; on seeing the
// player it flees (frightened) or chases (curious); it can walk to a guard point and hold a guard
// animation. It faces where it goes and tells its animator whether it moves. Movement places the
// object directly along the level part of the way to its target; its height never changes here.
#include "engine/object/ref.hpp"
#include "game/creatures/creature.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class CreatureMoving : public Creature {
public:
    static void DescribeFields(engine::Fields<CreatureMoving> f);

    // --- content settings ----------------------------------------------------------------------
    float speed = 1;              // units a second; also how far ahead a flight aims
    bool flipFlopFacing = true;   // face by mirroring x; false: the animator float "FacingAngle"
    float directionLimit = 0.5f;  // least seconds between two mirrorings
    float wanderDistanceMinimum = 0;
    float wanderDistanceMaximum = 0;
    int wanderFrequency = 2;  // weight of a wander in each choice
    float idleTime = 0.5f;    // pause before each choice
    int idleActions = 0;      // idle animations to choose from ("NextAction" 0 .. idleActions - 1)
    engine::Ref<engine::SceneObject> guardPoint;
    int guardAction = 0;  // "NextAction" while guarding

    // --- run-time state others read ------------------------------------------------------------
    float facingAngle = 0;                 // degrees, last sent to the animator
    bool moving = false;                   // moved more than the threshold during the last frame
    float moveDelta = 0;                   // squared distance moved during the last frame
    float minMove = 0;                     // squared threshold of the last frame
    engine::Vector3 wanderPosition{0.0f};  // centre of wandering

    // Base creation; the wander centre and target are where it stands.
    void OnCreate() override;
    // The base living frame, then facing and animation, then the choice.
    void UpdateAlive() override;
    // First sighting, then flee, walk on or chase.
    void UpdatePlayerInSight() override;
    // The base sighting, then the attitude picks flight or chase.
    void PlayerJustSighted() override;
    // Losing sight, then a chase or flight ends, a wander walks on, a guard goes to its post.
    void UpdateNoPlayerInSight() override;
    // Facing (mirroring or angle) and the animator's "Moving".
    virtual void UpdateFacingAndAnimation();
    // A wander ends on bumping anything that is not terrain.
    void OnCollisionEnter(const engine::Collision& collision) override;
    // An idle animation or a wander, by weight.
    virtual void ChooseNewAction();

    void SetWanderTarget();
    void MoveTowardTarget();

    float originalSpeed() const { return _originalSpeed; }
    int stuckCounter() const { return _stuckCounter; }

protected:
    // Walks toward the target and stops within 0.2 of it.
    void WalkToWanderTarget();
    void StepChoice();
    bool InDefaultState() const;

    float _originalSpeed = 1;
    float _directionChangeTimer = 0;
    engine::Vector3 _lastPosition{0.0f};
    int _stuckCounter = 0;

private:
    bool _toldNoAnimator = false;
};

}  // namespace game
