/*
 * Steers a hatched dragon by one action value and one fly point. Each frame settles the facing
 * first, then moves the dragon toward flyPoint, and last places a carried figure under the grip.
 * An attack has two stages, a line-up in height and depth and then the flight in to bite. The
 * king's attackingDragons is shared state: a finished line-up raises it, OnStart reads it to
 * choose the fire's angle, and at kDragonsToWin an attack turns into FlyTo. Cutscene orders
 * replace action and flyPoint.
 */
#include "game/creatures/hatchlings/dragon.hpp"

#include <limits>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/creatures/goblin_king.hpp"
#include "game/creatures/nest.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

void Dragon::DescribeFields(engine::Fields<Dragon> f) {
    f.add("attackTarget", &Dragon::attackTarget)
        .add("pickUpPoint", &Dragon::pickUpPoint)
        .add("dragonRoar", &Dragon::dragonRoar)
        .add("flyPoint", &Dragon::flyPoint)
        .add("action", &Dragon::action)
        .add("dragonFire", &Dragon::dragonFire);
}

void Dragon::OnCreate() {
    // A dragon that is disabled here gets no king, which then counts as dead with no attackers.
    if (enabled()) goblinKing = GoblinKing::instance;
    _timeDuringBite = world().random().Range(3.0f, 6.0f);
}

void Dragon::OnStart() {
    // Binding comes first because it measures from the hatching place; the move to the perch below
    // needs its result.
    BindToNearestNest();
    // The assigner sets attackTarget while it handles this message, so the message must go out
    // before the target is checked below.
    if (Messenger::instance)
        Messenger::instance->Publish(MessengerConstants::KeyDragon, Message(this, "start"));
    if (nest && nest->limitBillboard) {
        if (auto* billboard = GetComponentInChildren<Billboard>()) billboard->dampenAmount = 0.5f;
    }
    if (nest) transform().SetPosition(nest->transform().position() + kPerchOffset);
    animator = GetComponentInChildren<engine::Animator>();
    _audioSource = GetComponent<engine::AudioSource>();
    const int attacking = KingAttackers();
    if (attacking > GoblinKing::kDragonsToWin - 1) return;
    if (!attackTarget) {
        // Nothing to fly at: it holds where it hatched until the cutscene sends it somewhere.
        engine::Log::Warning(name() + ": no attack point left for this dragon; it holds by its nest");
        // With its own position as the fly point, FlyTo leaves it where it is.
        action = FlyTo;
        flyPoint = transform().position();
        return;
    }
    // Read once: the fire is turned if one or three dragons have lined up by now, and later
    // arrivals do not change it.
    _invertFire = attacking == 1 || attacking == 3;
    action = Attack;
}

void Dragon::OnFrame() {
    // Only Attack is replaced, so a cutscene order stands. The dragon goes on to its last
    // flyPoint, which is still the line-up place if it has not begun to fly in.
    if (KingAttackers() >= GoblinKing::kDragonsToWin && action == Attack) action = FlyTo;
    Turn();
    switch (action) {
        case Attack:
            _speedFly = kAttackSpeed;
            AttackGoblinKing();
            break;
        case Carry:
            _speedFly = kCutsceneSpeed;
            CarryStep();
            break;
        case FlyTo:
            _speedFly = kCutsceneSpeed;
            FlyToPoint();
            break;
        default:
            break;
    }
    // Done after the move, so the figure keeps up with the grip within the same frame.
    if (_stickmanAttached && stickmanToCarry)
        stickmanToCarry->transform().SetPosition(GripPosition() + _stickmanOffset);
}

int Dragon::KingAttackers() const { return goblinKing ? goblinKing->attackingDragons : 0; }
bool Dragon::KingDead() const { return !goblinKing || goblinKing->dead; }

void Dragon::Turn() {
    // Runs once, when the king is first found dead or missing, and holds the facing for 1.5 s.
    if (KingDead() && !_deadLockOccurred) {
        _deadLockOccurred = true;
        CancelFlippingTimer();
        return;
    }
    if (_attaching) return;
    const float x = transform().position().x;
    // Flipped means facing left: at x 5 with the fly point at x 2 the dragon flips. Equal x values
    // change nothing, so the line-up, which keeps its own x, does not turn it.
    if (!_isSpriteFlipped && x > flyPoint.x) {
        FlipSprite();
    } else if (_isSpriteFlipped && x < flyPoint.x) {
        FlipSprite();
    }
}

void Dragon::FlipSprite() {
    engine::Transform& mirrored = animator ? animator->transform() : transform();
    engine::Vector3 scale = mirrored.localScale();
    scale.x = -scale.x;
    mirrored.SetLocalScale(scale);
    // Taken from the resulting sign instead of toggled, so a sprite that content mirrored to -1
    // becomes 1 and reads as unflipped.
    _isSpriteFlipped = scale.x < 0;
}

void Dragon::FlyToPoint() {
    const engine::Vector3 at = transform().position();
    // MoveTowards stops on the point without passing it, so the exact comparison below can
    // succeed: at speed 15 and 0.02 s a frame covers 0.3, and a remaining 0.1 ends on the point.
    if (engine::SqrMagnitude(at - flyPoint) > std::numeric_limits<float>::denorm_min()) {
        transform().SetPosition(engine::MoveTowards(at, flyPoint, _speedFly * time().deltaTime()));
        if (_finishCutsceneActionOnFlyTo && transform().position() == flyPoint) FinishCutsceneAction();
    } else if (_finishCutsceneActionOnFlyTo) {
        // It was already there when the order came; without this the cutscene would get no
        // release.
        FinishCutsceneAction();
    }
}

bool Dragon::FacesLeftAt(std::string_view point) {
    return point == "DragonAttack2" || point == "DragonAttack4" || point == "DragonAttack6";
}
bool Dragon::FacesRightAt(std::string_view point) {
    return point == "DragonAttack1" || point == "DragonAttack3" || point == "DragonAttack5";
}

void Dragon::AttackGoblinKing() {
    if (!attackTarget) return;
    if (_invertFire && dragonFire) dragonFire->SetLocalEulerAngles(_inverseDragonFire);
    const std::string& point = attackTarget->sceneObject().name;
    // The dragon stops up to 0.5 short of its point, where Turn may just have faced it the other
    // way; the point's name has the last word. Other names leave the facing to Turn.
    if (!_isSpriteFlipped && FacesLeftAt(point)) FlipSprite();
    const engine::Vector3 target = attackTarget->position();
    if (_isAttack) {
        flyPoint = target;
        if (!_hasRoared) {
            _hasRoared = true;
            if (_audioSource && dragonRoar) _audioSource->PlayOneShot(dragonRoar, 1);
        }
        // The bite timer runs only this close. With a pause of 4 s the trigger fires about every 4
        // s, after the first one given at the end of the line-up.
        if (engine::Distance(transform().position(), target) < kNear) {
            _timerBite += time().deltaTime();
            if (_timerBite >= _timeDuringBite) {
                _timerBite = 0;
                if (animator) animator->SetTrigger("Attack");
            }
            if (_isSpriteFlipped && FacesRightAt(point)) FlipSprite();
        } else {
            FlyToPoint();
        }
    } else if (_isFlyIn) {
        // Keeps its own x while lining up: from (10, 2, 2.5) with the target at (0, 6, 0) it first
        // flies to (10, 6, 0).
        flyPoint = {transform().position().x, target.y, target.z};
        if (engine::Distance(transform().position(), flyPoint) < kNear) {
            // Not set again afterwards, so a dragon raises the king's count once.
            _isFlyIn = false;
            _isAttack = true;
            if (animator) animator->SetTrigger("Attack");
            if (goblinKing) ++goblinKing->attackingDragons;
            engine::Log::Info(name() + " reached " + attackTarget->sceneObject().name + ", " +
                              std::to_string(KingAttackers()) + " attacking");
        } else {
            FlyToPoint();
        }
    }
}

void Dragon::CarryStep() {
    if (_stickmanAttached) return;
    if (engine::Distance(transform().position(), flyPoint) < kNear) {
        AttachStickman();
        action = FlyTo;
        // Measured once, at the grab: a figure standing at y 1 is approached at y 3 and then
        // lifted toward y 6.
        if (stickmanToCarry) flyPoint = stickmanToCarry->transform().position() + engine::Vector3(0, 5, 0);
    } else {
        FlyToPoint();
    }
}

void Dragon::SetFlyPoint(const engine::Vector3& point, bool needFinishCutsceneAction) {
    action = FlyTo;
    flyPoint = point;
    _finishCutsceneActionOnFlyTo = needFinishCutsceneAction;
}

void Dragon::TargetStickmanToCarry(Stickman* stickman, bool needFinishCutsceneAction) {
    stickmanToCarry = stickman;
    action = Carry;
    if (stickman) flyPoint = stickman->transform().position() + engine::Vector3(0, 2, 0);
    _finishCutsceneActionOnPickUp = needFinishCutsceneAction;
}

engine::Vector3 Dragon::GripPosition() const {
    return pickUpPoint ? pickUpPoint->position() : transform().position();
}

void Dragon::AttachStickman() {
    Stickman* figure = stickmanToCarry.get();
    if (!figure) return;
    _stickmanAttached = true;
    if (animator) animator->SetBool("Carry", true);
    if (figure->rigidbody) figure->rigidbody->SetUseGravity(false);
    figure->SetIsKinematic(true);
    figure->PlayVoice(StickmanVoice::Panic);
    // Keeps the gap of the moment of the grab, so the figure does not jump: 1.5 below the grip
    // stays 1.5 below.
    _stickmanOffset = figure->transform().position() - GripPosition();
    if (_finishCutsceneActionOnPickUp) FinishCutsceneAction();
    if (figure != static_cast<Stickman*>(Player::instance.get())) CancelFlippingTimer();
}

void Dragon::DetachStickman() {
    // This flag alone stops the figure from following; stickmanToCarry and flyPoint are kept, so
    // the dragon flies on to its last point.
    _stickmanAttached = false;
    if (animator) animator->SetBool("Carry", false);
    if (Stickman* figure = stickmanToCarry.get()) {
        if (figure->rigidbody) figure->rigidbody->SetUseGravity(true);
        figure->SetIsKinematic(false);
    }
    action = FlyTo;
}

void Dragon::FinishCutsceneAction() {
    if (CutsceneController* cutscene = CutsceneController::instance.get()) cutscene->FinishAction();
    // Both flags fall together, so a later arrival releases nothing until a new order asks for it.
    _finishCutsceneActionOnFlyTo = false;
    _finishCutsceneActionOnPickUp = false;
}

void Dragon::CancelFlippingTimer() { StartRoutine(HoldFacing()); }

// While _attaching is set Turn does nothing, but AttackGoblinKing can still flip the sprite by the
// point's name.
engine::Routine Dragon::HoldFacing() {
    _attaching = true;
    _attachFlipTimer = 0;
    while (_attachFlipTimer < _attachFlipTime) {
        co_await engine::NextFrame();
        _attachFlipTimer += time().deltaTime();
    }
    _attaching = false;
}

}  // namespace game
