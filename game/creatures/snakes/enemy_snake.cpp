/*
 * Drives a snake that sways along z while it creeps along x, and breaks off to chase eggs or the
 * player. UpdateAlive is the hub: it runs the timers while the snake idles, sleeps or bites, and
 * otherwise picks one movement, with an egg before the player and the player before swaying.
 * Messages, contacts, water and flippers change flags, timers and facing, which the next living
 * frame acts on. Turning stops the snake, and the idle timer sets it off again.
 */
#include "game/creatures/snakes/enemy_snake.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace game {

using engine::Vector3;

void EnemySnake::DescribeFields(engine::Fields<EnemySnake> f) {
    Creature::DescribeFields(f);
    f.add("mouthPoint", &EnemySnake::mouthPoint)
        .add("snakeFlipperLeft", &EnemySnake::snakeFlipperLeft)
        .add("snakeFlipperRight", &EnemySnake::snakeFlipperRight)
        .add("speedAttack", &EnemySnake::speedAttack, 0.0f, 1000.0f);
}

// --- life cycle ----------------------------------------------------------------------------------

void EnemySnake::OnStart() {
    Creature::OnStart();
    // If a part is missing, the living frame, contacts, flippers and egg messages all return early
    // on this flag.
    _ready = FindParts();
    const Vector3 p = transform().position();
    _swayPointUp = {p.x, p.y, p.z + _swayRadius};
    _swayPointDown = {p.x, p.y, p.z - _swayRadius};
    _swayPointMiddle = (_swayPointUp + _swayPointDown) * 0.5f;
    // The flippers' places are copied once, so later turns steer by these x values even if the
    // flipper objects move.
    if (snakeFlipperLeft) _moveForwardLeft = snakeFlipperLeft->position();
    if (snakeFlipperRight) _moveForwardRight = snakeFlipperRight->position();
    _moveForwardPosition = {_moveForwardRight.x, p.y, p.z};
    _swayZPositionUp = p.z + _swayRadius;
    _swayZpositionDown = p.z - _swayRadius;
    if (Messenger::instance) Messenger::instance->Subscribe("egg", {this, &EnemySnake::OnEggMessage});
    checkLiquids = true;
}

bool EnemySnake::FindParts() {
    // A snake without these would slither off to the origin or never stop: it stays where it is.
    std::string missing;
    if (!mouthPoint) missing += " mouthPoint";
    if (!snakeFlipperLeft) missing += " snakeFlipperLeft";
    if (!snakeFlipperRight) missing += " snakeFlipperRight";
    _collider = engine::Ref<engine::Collider>(sceneObject().Get<engine::Collider>());
    if (!_collider) missing += " collider";
    if (!rigidbody) missing += " rigidbody";
    if (!animator) missing += " animator";
    if (missing.empty()) return true;
    engine::Log::Error("Snake " + name() + " is missing" + missing + "; it stays still.");
    return false;
}

void EnemySnake::OnDestroy() {
    if (Messenger::instance) Messenger::instance->Unsubscribe("egg", {this, &EnemySnake::OnEggMessage});
    Creature::OnDestroy();
}

void EnemySnake::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.sceneObject) OnContact(*collision.sceneObject);
}

// --- the living frame ----------------------------------------------------------------------------

void EnemySnake::UpdateAlive() {
    if (!_ready || currentAction == CreatureAction::Hit) return;
    if (MainCamera::instance && MainCamera::instance->inCutscene) return;
    // SightedStep and UpdateSnakeVariables use the player without a test and rely on this one.
    if (!Player::instance) return;
    const float dt = time().deltaTime();
    // Sight counts even while the snake idles or sleeps, but the taunt's timer runs only in
    // SightedStep, once the snake is free to move.
    if (sightTrigger && sightTrigger->playerIsPresent() && !_playerSighted) PlayerJustSighted();
    // 3 is the settled state: a new shift begins only when the last one is finished.
    if (_calibrateSway == 3) CalibrateSway();
    if (_waterFlipCounter > 0) _waterFlipCounter -= dt;
    // Must come before the choice of movement: it drops the chase when the egg is gone, so
    // MoveToEgg can use closestEgg without a test.
    CheckForEgg();

    if (!_isMoving || _isSleeping || _isBite) {
        if (!_isMoving) UpdateIdleTimer(dt);
        if (_isBite) UpdateBiteTimer(dt);
        if (_isSleeping) UpdateSleepingTimer(dt);
    } else if (_isChasingEgg) {
        MoveToEgg(dt);
    } else if (_playerSighted) {
        SightedStep(dt);
    } else {
        Sway(dt);
    }

    if (checkLiquids && Liquids::instance) Liquids::instance->CheckCollision(*this);
}

void EnemySnake::CalibrateSway() {
    // Sets a new band that starts at the snake and reaches two radii towards the target. With a
    // radius of 1, z 5 and an upper bound of 6, a target at z 9 gives a band from 5 to 7. Upwards
    // the state runs 3, 4, 5, 3 and downwards 3, 2, 1, 3, with Sway making the later steps at its
    // turns.
    const Vector3 p = transform().position();
    if (_targetPosition.z > _swayZPositionUp) {
        _calibrateSway = 4;
        _swayPointUp = {p.x, p.y, p.z + 2 * _swayRadius};
        _swayPointDown = p;
    } else if (_targetPosition.z < _swayZpositionDown) {
        _calibrateSway = 2;
        _swayPointUp = p;
        _swayPointDown = {p.x, p.y, p.z - 2 * _swayRadius};
    }
}

void EnemySnake::SightedStep(float dt) {
    _playerPosition = Player::instance->transform().position();
    const float x = transform().position().x;
    if (isTaunt) {
        if ((!_isSpriteFlipped && _playerPosition.x < x) || (_isSpriteFlipped && _playerPosition.x > x))
            SwitchFacing();
        UpdateTauntTimer(dt);
        return;
    }
    UpdateAttackingTimer(dt);
    // The direction was fixed as the taunt ended, so the charge is a straight line that does not
    // follow the player.
    MoveBy(attackDirection * speedAttack * dt);
}

void EnemySnake::Sway(float dt) {
    UpdateSnakeVariables();
    const float r = _swayRadius;
    if (_isSwayingUp) {
        // Both turns are judged by the distance to the upper point: swaying up goes on until it
        // falls below _swayRangeLess, swaying down until it exceeds _swayRangeGreater.
        if (_swayPosition >= _swayRangeLess) {
            transform().SetPosition(
                engine::MoveTowards(transform().position(), _swayPointUp, _speedSwaying * dt));
            // A second move from where the first ended adds the creep forward to the sway.
            transform().SetPosition(
                engine::MoveTowards(transform().position(), _moveForwardPosition, _speedForward * dt));
            return;
        }
        // At the upper turn, 5 ends an upward shift and takes the z reached as the upper bound,
        // while 2 moves on to 1 and lowers the other bound by a radius, until the lower turn
        // replaces it with the z reached there.
        if (_calibrateSway == 5) {
            _calibrateSway = 3;
            _swayZPositionUp = transform().position().z;
        } else if (_calibrateSway == 2) {
            _calibrateSway = 1;
            _swayZpositionDown -= r;
        }
        _isSwayingUp = false;
        return;
    }
    if (_swayPosition <= _swayRangeGreater) {
        transform().SetPosition(
            engine::MoveTowards(transform().position(), _swayPointDown, _speedSwaying * dt));
        transform().SetPosition(
            engine::MoveTowards(transform().position(), _moveForwardPosition, _speedForward * dt));
        return;
    }
    if (_calibrateSway == 1) {
        _calibrateSway = 3;
        _swayZpositionDown = transform().position().z;
    } else if (_calibrateSway == 4) {
        _calibrateSway = 5;
        _swayZPositionUp += r;
    }
    _isSwayingUp = true;
}

void EnemySnake::UpdateSnakeVariables() {
    _playerPosition = Player::instance->transform().position();
    const Vector3 p = transform().position();
    // Both points follow the snake's x and y and keep their z, so the distances below measure z
    // alone.
    _swayPointUp = {p.x, p.y, _swayPointUp.z};
    _swayPointDown = {p.x, p.y, _swayPointDown.z};
    _swayPointMiddle = (_swayPointUp + _swayPointDown) * 0.5f;
    _swayPosition = engine::Distance(p, _swayPointUp);
    _distanceFromOrigin = engine::Distance(p, _swayPointMiddle);
    // Fastest in the middle and slower towards the ends: at distance 0 the full kSwaySpeed, at 1
    // half, at 3 a quarter. The added 1 also keeps the divisor from being zero.
    _speedSwaying = kSwaySpeed / (_distanceFromOrigin + 1);
    _targetPosition = {_moveForwardPosition.x, _playerPosition.y, _playerPosition.z};
}

// --- eggs ----------------------------------------------------------------------------------------

bool EnemySnake::EggChaseable(const EggDrawing& egg) const {
    return egg.state != EggState::Rotting && egg.state != EggState::Eatting && !egg.inNest && !egg.inFullNest;
}

void EnemySnake::CheckForEgg() {
    if (closestEgg && EggChaseable(*closestEgg)) {
        if (_isSleeping || _isBite) return;
        const Vector3 egg = closestEgg->transform().position();
        _distanceFromEgg = engine::Distance(mouthPoint->position(), egg);
        // Height has its own limit, so an egg within reach but on another level is not chased.
        // Leaving this range does not end a chase; an egg that is no longer chaseable does.
        if (_distanceFromEgg < kEggReach && std::abs(egg.y - transform().position().y) < kEggHeight) {
            _isChasingEgg = true;
            closestEgg->inSnakeZone = true;
            _speedForward = kChaseSpeed;
            _targetPosition = egg;
        }
        return;
    }
    if (_isChasingEgg) {
        _isChasingEgg = false;
        _speedForward = kWalkSpeed;
    }
}

void EnemySnake::MoveToEgg(float dt) {
    const float x = transform().position().x;
    if ((!_isSpriteFlipped && _targetPosition.x < x) || (_isSpriteFlipped && _targetPosition.x > x))
        SwitchFacing();
    if (_distanceFromEgg < kEatReach) {
        closestEgg->Eat(mouthPoint->position(), 0.25f, 3);
        _isSleeping = true;
        SetAnimBool("Sleeping", true);
        SetBodyAsleep(true);
    }
    const Vector3 mouth = mouthPoint->position();
    // The body moves by the step the mouth would make, so it is the mouth that arrives: with the
    // mouth at x 4, an egg at x 6 and a step of 0.5, the body shifts by 0.5.
    MoveBy(engine::MoveTowards(mouth, _targetPosition, _speedForward * dt) - mouth);
}

void EnemySnake::OnEggMessage(const Message& message) {
    if (message.message != "complete" || !_ready) return;
    auto* egg = dynamic_cast<EggDrawing*>(message.sender.get());
    if (!egg || egg->inNest || egg->inFullNest || !mouthPoint) return;
    const Vector3 mouth = mouthPoint->position();
    const float distance = engine::Distance(mouth, egg->transform().position());
    // The egg held is measured again: it may have moved, or be gone or past chasing, and a distance
    // from when it was completed must not keep a nearer egg away.
    if (closestEgg && closestEgg.get() != egg && EggChaseable(*closestEgg)) {
        const float held = engine::Distance(mouth, closestEgg->transform().position());
        // At equal distance the egg held stays.
        if (distance >= held) return;
    }
    closestEgg = *egg;
    _distanceFromEgg = distance;
}

// --- turning, sight and contact --------------------------------------------------------------------

void EnemySnake::SwitchFacing() {
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead ||
        currentAction == CreatureAction::Frozen)
        return;
    // The pause begins here: UpdateIdleTimer sets _isMoving again once the wait is over.
    _isMoving = false;
    SetAnimBool("Moving", false);
    Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
    _isSpriteFlipped = scale.x < 0;
    const Vector3 p = transform().position();
    _moveForwardPosition = {_isSpriteFlipped ? _moveForwardLeft.x : _moveForwardRight.x, p.y, p.z};
}

void EnemySnake::PlayerJustSighted() {
    if (_playerSighted) return;
    _playerSighted = true;
    isTaunt = true;
    SetAnimTrigger("Taunt");
    if (MusicController::instance) MusicController::instance->QueueMusic(MusicQueue::Combat);
}

void EnemySnake::OnWater() {
    // A snake that has sighted the player ignores water, and the wait after a turn keeps water it
    // still touches from turning it again at once.
    if (_waterFlipCounter > 0 || _playerSighted) return;
    timerAttacking = 0;
    _waterFlipCounter = kWaterFlipWait;
    _playerSighted = false;
    SwitchFacing();
}

void EnemySnake::OnFlipper() {
    if (!_ready) return;
    // The charge is dropped and its timer cleared, so the next one gets its full time.
    timerAttacking = 0;
    _playerSighted = false;
    SwitchFacing();
}

void EnemySnake::OnContact(engine::SceneObject& other) {
    if (!_ready) return;
    _collidingObject = other;
    if (other.tag == TagConstants::Player) {
        if (!_isBite && !_isSleeping) {
            _isBite = true;
            SetAnimTrigger("Bite");
            _isMoving = false;
            SetAnimBool("Moving", false);
        }
        return;
    }
    if (other.tag == kTag) {
        // Swaying reverses and the bounds are put on the snake's own side: at z 5 with a radius of
        // 1, another at z 6 makes them 5 and 4, and another at z 4 makes them 6 and 5.
        _isSwayingUp = !_isSwayingUp;
        const float z = transform().position().z;
        if (other.transform().position().z > z) {
            _swayZPositionUp = z;
            _swayZpositionDown = z - _swayRadius;
        } else {
            _swayZPositionUp = z + _swayRadius;
            _swayZpositionDown = z;
        }
        return;
    }
    if (_isBite || other.tag == TagConstants::Terrain) return;
    timerAttacking = 0;
    _playerSighted = false;
    SwitchFacing();
}

// --- timers --------------------------------------------------------------------------------------

void EnemySnake::UpdateIdleTimer(float dt) {
    _timerWait += dt;
    if (_timerWait < _timeForWait) return;
    _timerWait = 0;
    _isMoving = true;
    SetAnimBool("Moving", true);
}

void EnemySnake::UpdateBiteTimer(float dt) {
    _timerBite += dt;
    if (_timerBite < _timeForBite) return;
    _timerBite = 0;
    _isBite = false;
    // Damage falls at the end of the bite, not at the touch, and the player may be gone by then.
    if (isBiteDamage && Player::instance) Player::instance->Hurt(kBiteDamage, DamageSource::Generic);
}

void EnemySnake::UpdateSleepingTimer(float dt) {
    _timerSleeping += dt;
    if (_timerSleeping < _timeForSleeping) return;
    _timerSleeping = 0;
    _isSleeping = false;
    SetAnimBool("Sleeping", false);
    SetBodyAsleep(false);
}

void EnemySnake::UpdateTauntTimer(float dt) {
    _timerTaunt += dt;
    if (_timerTaunt < _timeForTaunt) return;
    _timerTaunt = 0;
    isTaunt = false;
    attackDirection = engine::Normalized(_playerPosition - transform().position());
}

void EnemySnake::UpdateAttackingTimer(float dt) {
    timerAttacking += dt;
    if (timerAttacking < _timeForAttacking) return;
    timerAttacking = 0;
    // The charge ends by forgetting the player: if the sight trigger still reports one, the next
    // living frame sights the player anew and another taunt begins.
    _playerSighted = false;
}

// --- helpers -------------------------------------------------------------------------------------

void EnemySnake::MoveBy(const Vector3& offset) { transform().SetPosition(transform().position() + offset); }

void EnemySnake::SetBodyAsleep(bool asleep) {
    // Both change together: with its collider off, a body still under gravity would fall through
    // the ground.
    if (_collider) _collider->SetEnabled(!asleep);
    if (rigidbody) rigidbody->SetKinematic(asleep);
}

void EnemySnake::SetAnimBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void EnemySnake::SetAnimTrigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace game
