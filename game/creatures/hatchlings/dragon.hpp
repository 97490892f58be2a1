#pragma once
// Dragon: the dragon hatched from an egg in a dragon nest. It announces itself on the "dragon"
// channel, gets an attack point by the goblin king, lines up with it in height and depth, flies in,
// roars and bites until six dragons attack; then it holds. The dragons cutscene drives it afterwards:
// fly to a point (action 0) or pick a figure up and carry him (action 1), each optionally releasing
// the waiting cutscene on arrival.
#include <memory>
#include <string_view>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class GoblinKing;
class Stickman;

class Dragon : public Hatchable {
public:
    enum Action : int { FlyTo = 0, Carry = 1, Attack = 2 };
    static constexpr float kNear = 0.5f;  // an attack point, a line-up or a figure counts as reached
    static constexpr float kAttackSpeed = 30;
    static constexpr float kCutsceneSpeed = 15;
    static inline const engine::Vector3 kPerchOffset{0, 0.8f, 2.5f};

    engine::Ref<GoblinKing> goblinKing;           // read from the king's instance at creation
    engine::Ref<engine::Transform> attackTarget;  // given by the attack-point assigner
    engine::Ref<engine::Transform> pickUpPoint;   // content: the grip a carried figure hangs from
    engine::Ref<Stickman> stickmanToCarry;
    engine::Ref<engine::Animator> animator;  // the first on or below the dragon; mirrored to turn it
    std::shared_ptr<const engine::AudioClip> dragonRoar;
    engine::Vector3 flyPoint{};
    int action = Attack;
    engine::Ref<engine::Transform> dragonFire;  // content: the fire, turned for some attack points

    static void DescribeFields(engine::Fields<Dragon> f);
    static void RegisterEntryPoints(engine::EntryPoints<Dragon> e) {
        e.add("DetachStickman", &Dragon::DetachStickman);
        e.add("FinishCutsceneAction", &Dragon::FinishCutsceneAction);
        e.add("CancelFlippingTimer", &Dragon::CancelFlippingTimer);
    }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Fly to `point` (action 0); with `needFinishCutsceneAction` the arrival releases the cutscene.
    void SetFlyPoint(const engine::Vector3& point, bool needFinishCutsceneAction);
    // Fly to 2 above `stickman` and pick him up (action 1); the pick-up may release the cutscene.
    void TargetStickmanToCarry(Stickman* stickman, bool needFinishCutsceneAction);
    void DetachStickman();
    void FinishCutsceneAction();
    // Holds the dragon's facing for a moment, so a grab or the king's fall does not spin it about.
    void CancelFlippingTimer();

    bool spriteFlipped() const { return _isSpriteFlipped; }
    bool stickmanAttached() const { return _stickmanAttached; }
    bool fireInverted() const { return _invertFire; }
    bool turningHeld() const { return _attaching; }
    float timeDuringBite() const { return _timeDuringBite; }
    void SetTimeDuringBite(float seconds) { _timeDuringBite = seconds; }

private:
    float _speedFly = kCutsceneSpeed;
    float _timerBite = 0;
    float _timeDuringBite = 3;
    bool _isFlyIn = true;
    bool _isAttack = false;
    bool _isSpriteFlipped = false;
    bool _stickmanAttached = false;
    bool _hasRoared = false;
    bool _deadLockOccurred = false;
    bool _attaching = false;
    float _attachFlipTimer = 0;
    float _attachFlipTime = 1.5f;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Vector3 _stickmanOffset{};
    engine::Vector3 _inverseDragonFire{34, 98, 50};
    bool _invertFire = false;
    bool _finishCutsceneActionOnFlyTo = false;
    bool _finishCutsceneActionOnPickUp = false;

    // A missing king reads as beaten with nobody attacking.
    int KingAttackers() const;
    bool KingDead() const;
    void Turn();
    void FlipSprite();
    void FlyToPoint();
    void AttackGoblinKing();
    void CarryStep();
    void AttachStickman();
    engine::Routine HoldFacing();
    engine::Vector3 GripPosition() const;
    static bool FacesLeftAt(std::string_view point);
    static bool FacesRightAt(std::string_view point);
};

}  // namespace game
