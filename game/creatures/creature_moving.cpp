/*
 * Walks a creature over the level plane by setting its transform directly, and picks what it does
 * between sightings. The sight hooks set targetPosition and _vectorToTarget and take the frame's
 * step; the facing code then compares the new position with the last one to set moving; the choice
 * step reads that flag to notice a stalled wander. currentAction links these parts: an arrival, a
 * bump or a lost player sets it to None, which lets a new choice begin.
 */
#include "game/creatures/creature_moving.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

namespace {
constexpr float kArrived = 0.2f;  // a walk ends this close to its target
constexpr int kStallFrames = 5;   // a wander still for more frames than this is replaced
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

void CreatureMoving::DescribeFields(engine::Fields<CreatureMoving> f) {
    Creature::DescribeFields(f);
    f.add("speed", &CreatureMoving::speed, 0.0f, 1000.0f)
        .add("flipFlopFacing", &CreatureMoving::flipFlopFacing)
        .add("directionLimit", &CreatureMoving::directionLimit, 0.0f, 3600.0f)
        .add("wanderDistanceMinimum", &CreatureMoving::wanderDistanceMinimum, 0.0f, 10000.0f)
        .add("wanderDistanceMaximum", &CreatureMoving::wanderDistanceMaximum, 0.0f, 10000.0f)
        .add("wanderFrequency", &CreatureMoving::wanderFrequency, 0, 1000)
        .add("idleTime", &CreatureMoving::idleTime, 0.0f, 3600.0f)
        .add("idleActions", &CreatureMoving::idleActions, 0, 1000)
        .add("guardPoint", &CreatureMoving::guardPoint)
        .add("guardAction", &CreatureMoving::guardAction, -1000, 1000);
}

void CreatureMoving::OnCreate() {
    Creature::OnCreate();
    wanderPosition = targetPosition = transform().position();
    // Starting from the real position keeps the first frame's moveDelta from measuring the
    // distance to the world origin.
    _lastPosition = wanderPosition;
    _originalSpeed = speed;
}

void CreatureMoving::UpdateAlive() {
    Creature::UpdateAlive();
    UpdateFacingAndAnimation();
    // currentAction is tested after the base step, because the sight hooks may have ended a walk
    // or begun a chase in this same frame.
    if (currentAction == CreatureAction::None || currentAction == CreatureAction::Wandering) StepChoice();
}

void CreatureMoving::StepChoice() {
    // Still frames add up over one wander, since a frame that moves does not clear the count;
    // ChooseNewAction does. The sixth still frame passes the check below.
    if (currentAction == CreatureAction::Wandering && !moving) ++_stuckCounter;
    if (!animator && !_toldNoAnimator) {
        _toldNoAnimator = true;
        engine::Log::Warning(name() +
                             " moves without an animator: it chooses a new action only when stalled");
    }
    // With both weights at zero the idle state never leads to a choice, and a stalled wander is
    // the one way left to reach ChooseNewAction.
    const bool idling = InDefaultState() && idleActions + wanderFrequency >= 1;
    if (_stuckCounter <= kStallFrames && !idling) return;
    if (_chooseBuffer > 0)
        _chooseBuffer -= time().deltaTime();
    else
        ChooseNewAction();
}

bool CreatureMoving::InDefaultState() const {
    return animator && animator->currentStateName(0) == defaultStateName;
}

void CreatureMoving::ChooseNewAction() {
    _stuckCounter = 0;
    _chooseBuffer = idleTime;
    const int weights = idleActions + wanderFrequency;
    // The roll doubles as the index of the idle animation. With idleActions 2, a roll of 0 or 1 is
    // sent as "NextAction", and 2 or more starts a wander. With no weights r is 0, which is not
    // below idleActions 0, so the creature wanders.
    const int r = weights > 0 ? world().random().Range(0, weights) : 0;
    if (r < idleActions) {
        if (animator) {
            animator->SetInteger("NextAction", r);
            animator->SetTrigger("ChooseState");
        }
        return;
    }
    SetWanderTarget();
    currentAction = CreatureAction::Wandering;
}

void CreatureMoving::SetWanderTarget() {
    engine::Random& random = world().random();
    const float d = random.Range(wanderDistanceMinimum, wanderDistanceMaximum);
    const float a = static_cast<float>(random.Range(0, 360)) / kRadToDeg;
    // The offset is taken from the wander centre, not from where the creature stands, so repeated
    // walks do not drift away. A distance of 2 at 90 degrees gives a target 2 units along z from
    // the centre, at the centre's height.
    targetPosition = wanderPosition + engine::Vector3(d * std::cos(a), 0, d * std::sin(a));
}

void CreatureMoving::MoveTowardTarget() {
    // Normalised before the height is dropped, so a target above or below slows the level step.
    const engine::Vector3 n = engine::Normalized(_vectorToTarget);
    // Callers must set _vectorToTarget first. For a vector of (3, 4, 0) the normal is (0.6, 0.8,
    // 0), so the creature advances at 0.6 of its speed.
    transform().SetPosition(transform().position() +
                            engine::Vector3(n.x, 0, n.z) * speed * time().deltaTime());
}

void CreatureMoving::WalkToWanderTarget() {
    _vectorToTarget = targetPosition - transform().position();
    MoveTowardTarget();
    // Measured after the step and with height included, so a target more than 0.2 above or below
    // is never reached this way; the stall count then ends the walk.
    if (engine::Distance(transform().position(), targetPosition) < kArrived)
        currentAction = CreatureAction::None;
}

void CreatureMoving::UpdatePlayerInSight() {
    Creature::UpdatePlayerInSight();
    switch (currentAction) {
        case CreatureAction::Fleeing: {
            if (!Player::instance) return;
            const engine::Vector3 here = transform().position();
            // On top of the player there is no way away: the target stays where it stands.
            const engine::Vector3 n = engine::Normalized(Player::instance->transform().position() - here);
            // The target is set afresh in each fleeing frame, up to speed units straight away from
            // the player, so it keeps ahead of the creature.
            targetPosition = here - engine::Vector3(n.x, 0, n.z) * speed;
            _vectorToTarget = targetPosition - here;
            MoveTowardTarget();
            break;
        }
        case CreatureAction::Wandering:
            WalkToWanderTarget();
            break;
        case CreatureAction::Chasing:
            if (!Player::instance) return;
            targetPosition = Player::instance->transform().position();
            _vectorToTarget = targetPosition - transform().position();
            MoveTowardTarget();
            break;
        default:
            break;
    }
}

void CreatureMoving::PlayerJustSighted() {
    Creature::PlayerJustSighted();
    // A frightened creature that is already hiding stays hidden. Neutral and hostile attitudes
    // keep their current action.
    if (attidude == CreatureAttitude::Frightened && currentAction != CreatureAction::Hiding)
        currentAction = CreatureAction::Fleeing;
    else if (attidude == CreatureAttitude::Curious)
        currentAction = CreatureAction::Chasing;
}

void CreatureMoving::UpdateNoPlayerInSight() {
    Creature::UpdateNoPlayerInSight();
    switch (currentAction) {
        case CreatureAction::Chasing:
        case CreatureAction::Fleeing:
            currentAction = CreatureAction::None;
            // The centre moves to where the chase or flight ended, so later wanders start here
            // instead of leading back to the old place.
            wanderPosition = transform().position();
            break;
        case CreatureAction::Wandering:
            WalkToWanderTarget();
            break;
        case CreatureAction::Guarding:
            if (guardPoint) {
                targetPosition = guardPoint->transform().position();
                _vectorToTarget = targetPosition - transform().position();
                if (engine::Distance(transform().position(), targetPosition) >= kArrived) {
                    MoveTowardTarget();
                    // Leaving here keeps the guard animation from starting before the post is
                    // reached. Without a guardPoint the creature guards where it stands.
                    return;
                }
            }
            // Waiting for the default state avoids triggering again while the guard animation
            // plays. It also proves that animator is set, which the two calls below rely on.
            if (InDefaultState()) {
                animator->SetInteger("NextAction", guardAction);
                animator->SetTrigger("ChooseState");
            }
            break;
        default:
            break;
    }
}

void CreatureMoving::UpdateFacingAndAnimation() {
    const float dt = time().deltaTime();
    engine::Transform& t = transform();
    if (_directionChangeTimer > 0) {
        _directionChangeTimer -= dt;
    } else if (currentAction == CreatureAction::Chasing || currentAction == CreatureAction::Wandering ||
               currentAction == CreatureAction::Fleeing) {
        if (flipFlopFacing) {
            engine::Vector3 scale = t.localScale();
            // A positive x scale faces positive x. A target straight along z, with x at 0, leaves
            // the facing as it is.
            if ((_vectorToTarget.x < 0 && scale.x > 0) || (_vectorToTarget.x > 0 && scale.x < 0)) {
                scale.x = -scale.x;
                t.SetLocalScale(scale);
                _directionChangeTimer = directionLimit;
            }
        } else {
            const engine::Vector3 p = t.position();
            // The angle runs from the target to the creature, and dropping its sign folds both z
            // sides into 0 to 180. A target straight along positive x gives 180, along negative x
            // gives 0.
            facingAngle = std::fabs(std::atan2(p.z - targetPosition.z, p.x - targetPosition.x)) * kRadToDeg;
            if (animator) animator->SetFloat("FacingAngle", facingAngle);
        }
    }
    // Half of a full step is the threshold, squared to match moveDelta. At speed 1 and a frame of
    // 0.02 s, minMove is 0.0001, and an unhindered level step gives 0.0004, which counts as
    // moving.
    const float step = speed * 0.5f * dt;
    minMove = step * step;
    moveDelta = engine::SqrMagnitude(_lastPosition - t.position());
    moving = moveDelta > minMove;
    if (animator) animator->SetBool("Moving", moving);
    _lastPosition = t.position();
}

void CreatureMoving::OnCollisionEnter(const engine::Collision& collision) {
    // Chases and flights carry on through a bump. A wander drops to None, and the next choice
    // waits for the animator's default state or a full stall count.
    if (currentAction == CreatureAction::Wandering && collision.tag() != TagConstants::Terrain)
        currentAction = CreatureAction::None;
}

}  // namespace game
