#pragma once
// EnemySnake: a ground snake that slithers between two turning points, swaying in depth as it goes.
// Sighting the player it rears up with a taunt and lunges in a straight line; touching him it bites,
// and the bite hurts if he is still before its mouth when it lands. A drawn egg completed near it
// draws it off at speed; it swallows the egg and sleeps for a minute. Its behaviour is a set of
// flags and timers read in a fixed priority each living frame; the creature's action stays None
// apart from what the base sets (hit, frozen, dying, dead).
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/creature.hpp"

namespace engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class EggDrawing;
class Message;

class EnemySnake : public Creature {
public:
    static constexpr const char* kTag = "Snake";
    static constexpr float kEggReach = 20;  // an egg nearer the mouth than this is chased
    static constexpr float kEggHeight = 3;  // ... when this close in height
    static constexpr float kEatReach = 2;   // the mouth swallows an egg this close
    static constexpr float kChaseSpeed = 25;
    static constexpr float kWalkSpeed = 5;
    static constexpr float kSwaySpeed = 12;  // at the band's middle; 12 / (d + 1) at d from it
    static constexpr float kWaterFlipWait = 2;
    static constexpr float kBiteDamage = 0.5f;

    static void DescribeFields(engine::Fields<EnemySnake> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<EggDrawing> closestEgg;  // working state: the egg it goes for
    engine::Ref<engine::Transform> mouthPoint;
    engine::Ref<engine::Transform> snakeFlipperLeft;   // only the x at the start counts
    engine::Ref<engine::Transform> snakeFlipperRight;  // likewise
    bool isTaunt = false;
    bool isBiteDamage = false;  // the player is in the mouth volume (kept by SnakeBiteTrigger)
    float speedAttack = 17;
    float timerAttacking = 0;
    int _calibrateSway = 3;  // 3 settled; 4, 5 shifting toward +z; 2, 1 shifting toward -z
    engine::Vector3 attackDirection{0.0f};

    // --- life cycle --------------------------------------------------------------------------------
    void OnStart() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // --- hooks -------------------------------------------------------------------------------------
    void UpdateAlive() override;
    void PlayerJustSighted() override;
    void OnWater() override;

    // A turning trigger was entered.
    void OnFlipper();
    // The bus's "egg" channel: a completed egg may become the target.
    void OnEggMessage(const Message& message);
    // What the contact step does with the touched object; the collision hook calls it.
    void OnContact(engine::SceneObject& other);

    // --- what tests and the content's tools read ---------------------------------------------------
    bool ready() const { return _ready; }
    bool isMoving() const { return _isMoving; }
    bool isBite() const { return _isBite; }
    bool isSleeping() const { return _isSleeping; }
    bool isChasingEgg() const { return _isChasingEgg; }
    bool isSwayingUp() const { return _isSwayingUp; }
    bool isSpriteFlipped() const { return _isSpriteFlipped; }
    float speedSwaying() const { return _speedSwaying; }
    float speedForward() const { return _speedForward; }
    float waterFlipCounter() const { return _waterFlipCounter; }
    float swayZPositionUp() const { return _swayZPositionUp; }
    float swayZPositionDown() const { return _swayZpositionDown; }
    engine::Vector3 swayPointUp() const { return _swayPointUp; }
    engine::Vector3 swayPointDown() const { return _swayPointDown; }
    engine::Vector3 moveForwardPosition() const { return _moveForwardPosition; }
    engine::SceneObject* collidingObject() const { return _collidingObject.get(); }

private:
    bool FindParts();
    bool EggChaseable(const EggDrawing& egg) const;
    void CalibrateSway();
    void CheckForEgg();
    void MoveToEgg(float dt);
    void Sway(float dt);
    void SightedStep(float dt);
    void SwitchFacing();
    void UpdateSnakeVariables();
    void UpdateIdleTimer(float dt);
    void UpdateBiteTimer(float dt);
    void UpdateSleepingTimer(float dt);
    void UpdateTauntTimer(float dt);
    void UpdateAttackingTimer(float dt);
    void MoveBy(const engine::Vector3& offset);
    void SetBodyAsleep(bool asleep);
    void SetAnimBool(const char* name, bool value);
    void SetAnimTrigger(const char* name);

    engine::Ref<engine::SceneObject> _collidingObject;
    engine::Ref<engine::Collider> _collider;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _swayPointMiddle{0.0f};
    engine::Vector3 _swayPointUp{0.0f};
    engine::Vector3 _swayPointDown{0.0f};
    engine::Vector3 _moveForwardPosition{0.0f};
    engine::Vector3 _moveForwardLeft{0.0f};
    engine::Vector3 _moveForwardRight{0.0f};
    engine::Vector3 _playerPosition{0.0f};
    float _speedForward = kWalkSpeed;
    float _speedSwaying = 0;
    float _swayRangeLess = 0.5f;
    float _swayRangeGreater = 9.5f;
    float _swayZPositionUp = 0;
    float _swayZpositionDown = 0;
    float _swayRadius = 5;
    float _swayPosition = 0;
    float _distanceFromOrigin = 0;
    float _distanceFromEgg = 0;
    float _timerWait = 0;
    float _timeForWait = 1;
    float _timerBite = 0;
    float _timeForBite = 0.8f;
    float _timerSleeping = 0;
    float _timeForSleeping = 60;
    float _timeForAttacking = 3;
    float _timerTaunt = 0;
    float _timeForTaunt = 0.65f;
    bool _isMoving = false;
    bool _isChasingEgg = false;
    bool _isBite = false;
    bool _isSwayingUp = false;
    bool _isSleeping = false;
    bool _isSpriteFlipped = false;
    float _waterFlipCounter = 0;
    bool _ready = false;  // every required part was there at the start
};

}  // namespace game
