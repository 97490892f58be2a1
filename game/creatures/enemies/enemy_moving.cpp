/*
 * Walking here is steering by one vector: the sight handlers pick what to do and set or keep the
 * aim, and MoveTowardTarget takes a level step along it. Once the enemy's own living frame is
 * done, UpdatePostMovement turns the sprite and compares the new position with the stored one to
 * learn whether it really moved. That stored position is also how a patrol notices it is blocked,
 * so it must be updated after the step. currentAction decides which branch runs, and the patrol's
 * own flag only marks that a first point has been chosen.
 */
#include "game/creatures/enemies/enemy_moving.hpp"

#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collision.hpp"
#include "engine/time/time.hpp"
#include "game/actors/patrol_point_group.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void EnemyMoving::DescribeFields(engine::Fields<EnemyMoving> f) {
    Enemy::DescribeFields(f);
    f.add("speed", &EnemyMoving::speed, 0.0f, 1000.0f)
        .add("wanderRange", &EnemyMoving::wanderRange, 0.0f, 1000.0f)
        .add("wanderFrequency", &EnemyMoving::wanderFrequency, 0, 1000)
        .add("directionLimit", &EnemyMoving::directionLimit, 0.0f, 3600.0f)
        .add("patrolPointGroup", &EnemyMoving::patrolPointGroup)
        .add("spriteGroup", &EnemyMoving::spriteGroup);
}

void EnemyMoving::OnStart() {
    Enemy::OnStart();
    // Keeps the content's value, since speed itself is public and may be changed during play.
    _originalSpeed = speed;
    wanderPosition = targetPosition = transform().position();
    if (patrolPointGroup) _patrolPoints = patrolPointGroup->GetPatrolPoints();
}

void EnemyMoving::OnFrame() {
    Enemy::OnFrame();
    // Coming back to a patrol later starts again from the nearest point.
    if (_patroling && currentAction != CreatureAction::Patroling) _patroling = false;
}

void EnemyMoving::UpdateAlive() {
    Enemy::UpdateAlive();
    UpdatePostMovement();
}

void EnemyMoving::UpdatePlayerInSight() {
    if (currentAction == CreatureAction::Hit) return;
    Enemy::UpdatePlayerInSight();
    // Set again on each sighted frame, whatever the base call chose, except for a frightened
    // enemy, which keeps the action it has.
    if (attidude != CreatureAttitude::Frightened) currentAction = CreatureAction::Chasing;
    if (_attackTimer <= 0 && !PlayerInAttackReach()) MoveTowardTarget();
}

void EnemyMoving::UpdateNoPlayerInSight() {
    Enemy::UpdateNoPlayerInSight();
    switch (currentAction) {
        case CreatureAction::Wandering:
            _vectorToTarget = targetPosition - transform().position();
            MoveTowardTarget();
            // The distance counts height though the steps are level, so a wander target must lie
            // at nearly the enemy's own height to be reached.
            if (engine::Distance(transform().position(), targetPosition) < kWanderReach)
                currentAction = CreatureAction::None;
            break;
        case CreatureAction::Patroling:
            // The first patrol frame picks the nearest point. Without points the flag stays false
            // and the case falls through, ending the patrol.
            if (!_patroling) StartPatrol();
            if (!_patrolPoints.empty()) {
                StepPatrol();
                break;
            }
            [[fallthrough]];  // a patrol without points ends where it stands, as a chase does
        case CreatureAction::Chasing:
        case CreatureAction::Fleeing:
            currentAction = CreatureAction::None;
            // Where the chase was given up becomes the new wander centre, so the enemy does not
            // head back to where it started.
            wanderPosition = transform().position();
            break;
        default:
            break;
    }
}

void EnemyMoving::StepPatrol() {
    _vectorToTarget = targetPosition - transform().position();
    MoveTowardTarget();
    const engine::Vector3 at = transform().position();
    const bool reached = engine::Distance(at, targetPosition) < kPatrolReach;
    // The last position is the one UpdatePostMovement stored, so this measures the step just
    // taken. A blocked enemy goes on to the next point instead of pushing against an obstacle.
    const bool blocked = engine::Distance(at, _lastPosition) < kBlocked;
    if (!reached && !blocked) return;
    // Wraps round: with three points, 2 is followed by 0. The list must not be empty here, or this
    // would divide by zero; the caller checks that.
    _currentPatrolPoint = (_currentPatrolPoint + 1) % static_cast<int>(_patrolPoints.size());
    targetPosition = PatrolTarget(_currentPatrolPoint);
}

// Sets the patrol flag but not currentAction. Unless the action is Patroling too, OnFrame drops
// the flag again.
bool EnemyMoving::StartPatrol() {
    if (_patrolPoints.empty()) return false;
    _patroling = true;
    const engine::Vector3 at = transform().position();
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < _patrolPoints.size(); ++i) {
        const float d = engine::Distance(at, _patrolPoints[i]);
        // With distances 4, 2 and 2 the second point is chosen, as the third is not strictly
        // nearer.
        if (d < nearest) {  // the first of equally near points wins
            nearest = d;
            _currentPatrolPoint = static_cast<int>(i);
        }
    }
    targetPosition = PatrolTarget(_currentPatrolPoint);
    return true;
}

engine::Vector3 EnemyMoving::PatrolTarget(int index) const {
    engine::Vector3 point = _patrolPoints[static_cast<size_t>(index)];
    // Steps never change height, so a point more than 0.5 above or below would otherwise never
    // count as reached.
    if (!_verticalPatroling) point.y = transform().position().y;
    return point;
}

void EnemyMoving::OnIced() {
    Enemy::OnIced();
    // The base call may turn the ice down; the walk is stopped only if the enemy did freeze.
    if (currentAction != CreatureAction::Frozen) return;
    _moving = false;
    if (animator) animator->SetBool("Moving", false);
}

void EnemyMoving::OnCollisionEnter(const engine::Collision& collision) {
    // Terrain is left out because touching the ground it walks on would otherwise end a wander.
    if (currentAction == CreatureAction::Wandering && collision.tag() != TagConstants::Terrain)
        currentAction = CreatureAction::None;
}

engine::Transform& EnemyMoving::FacingTransform() {
    return spriteGroup ? spriteGroup->transform() : transform();
}

void EnemyMoving::UpdateFacing() {
    // Waiting between turns keeps the sprite from flickering when the target passes back and forth
    // over its x.
    if (_facingDelay > 0) {
        _facingDelay -= time().deltaTime();
        return;
    }
    switch (currentAction) {
        case CreatureAction::Chasing:
        case CreatureAction::Wandering:
        case CreatureAction::Fleeing:
        case CreatureAction::Patroling:
            break;
        default:
            return;
    }
    engine::Transform& facing = FacingTransform();
    engine::Vector3 scale = facing.localScale();
    // A positive x scale faces +x. A target straight ahead or behind in z, with x at 0, leaves the
    // facing as it is.
    if ((_vectorToTarget.x < 0 && scale.x > 0) || (_vectorToTarget.x > 0 && scale.x < 0)) {
        scale.x = -scale.x;
        facing.SetLocalScale(scale);
        _facingDelay = directionLimit;
    }
}

void EnemyMoving::UpdatePostMovement() {
    UpdateFacing();
    const engine::Vector3 at = transform().position();
    const engine::Vector3 delta = at - _lastPosition;
    _moveDelta = engine::Dot(delta, delta);
    // Half of a full step counts as moving. At speed 4 and a frame of 0.02 seconds a full step is
    // 0.08 and the least 0.04; both sides are compared squared, 0.0064 against 0.0016, which saves
    // a square root.
    const float least = speed * 0.5f * time().deltaTime();
    _minMove = least * least;
    _moving = _moveDelta > _minMove;
    if (animator) animator->SetBool("Moving", _moving);
    _lastPosition = at;
}

void EnemyMoving::MoveTowardTarget() {
    if (currentAction == CreatureAction::Hit) return;
    const engine::Vector3 n = engine::Normalized(_vectorToTarget);
    // Height is dropped after normalizing, so a steep aim slows the walk: an aim of (3, 4, 0)
    // moves at 0.6 of the speed.
    transform().SetPosition(transform().position() +
                            engine::Vector3(n.x, 0, n.z) * (speed * time().deltaTime()));
}

}  // namespace game
