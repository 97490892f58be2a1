/*
 * Keeps a collectible locked inside a skull and throws it out once the skull breaks. OnCreate
 * locks the item and records both ends of its flight, OnDeath starts the timer, and OnFrame drives
 * Spit until the item lands and is unlocked. _spitPuzzle is true only from the break to the
 * landing.
 */
#include "game/world/breakables/choppable_snake_skull.hpp"

#include <cmath>
#include <exception>

#include "engine/anim/animator.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace game {

namespace {

// Turns `from` toward `to` by the fraction t of the angle between them, its length going from one
// length to the other along the way; straight interpolation when they share a line.
engine::Vector3 SlerpVector(const engine::Vector3& from, const engine::Vector3& to, float t) {
    const engine::Vector3 axis = engine::Cross(from, to);
    const float angle = engine::Angle(from, to);
    // A near-zero axis has no direction to normalize, so this case must leave before the rotation
    // below.
    if (engine::Magnitude(axis) < 1e-6f || angle <= 0.0f) return engine::LerpUnclamped(from, to, t);
    const engine::Vector3 direction =
        engine::Quat::AngleAxis(angle * t, engine::Normalized(axis)) * engine::Normalized(from);
    const float length = engine::LerpUnclamped(engine::Magnitude(from), engine::Magnitude(to), t);
    return direction * length;
}

}  // namespace

void ChoppableSnakeSkull::OnCreate() {
    InteractableDestructable::OnCreate();
    if (!collectible) return;
    try {
        HoldCollectible();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ChoppableSnakeSkull=") + e.what());
    }
}

void ChoppableSnakeSkull::HoldCollectible() {
    // Both locks, the flag and the collider, stay on until Spit releases them at the end of the
    // flight.
    collectible->canCollect = false;
    engine::Ref<engine::Collider>(collectible->OwnCollider())->SetEnabled(false);
    _itemStart = collectible->transform().position();
    _itemEnd = _itemStart + engine::Vec::right * kSpitDistance;
}

void ChoppableSnakeSkull::OnInteraction() {
    InteractableDestructable::OnInteraction();
    if (skullAnimator) skullAnimator->SetTrigger("Hit");
}

void ChoppableSnakeSkull::OnDeath() {
    InteractableDestructable::OnDeath();
    if (clickBounds) clickBounds->SetEnabled(false);
    if (!collectible) return;
    _itemSpitTimer = 0;
    _spitPuzzle = true;
}

void ChoppableSnakeSkull::OnFrame() {
    InteractableDestructable::OnFrame();
    if (_spitPuzzle && collectible) Spit();
}

void ChoppableSnakeSkull::Spit() {
    _itemSpitTimer += time().deltaTime();
    if (_itemSpitTimer <= _itemSpitDelay) return;
    // The drop is what makes an arc. For a flight from (0, 0, 0) to (12, 0, 0) the centre is (6,
    // -1, 0), and the item swings from (-6, 1, 0) to (6, 1, 0) around it, peaking about 5.1 units
    // up. With the centre on the line the two arms would be opposite, and SlerpVector would go
    // straight.
    const engine::Vector3 centre = (_itemStart + _itemEnd) * 0.5f - engine::Vec::up * kArcDrop;
    // The timer includes the delay: 1.075 s on the timer is 0.325 s of flight, so t = 0.5.
    const float t = std::min(1.0f, (_itemSpitTimer - _itemSpitDelay) / _itemSpitTime);
    collectible->transform().SetPosition(SlerpVector(_itemStart - centre, _itemEnd - centre, t) + centre);
    // Past 1.4 s t has been capped at 1, so the item is already at _itemEnd when it is unlocked.
    if (_itemSpitTimer <= _itemSpitTime + _itemSpitDelay) return;
    collectible->canCollect = true;
    if (engine::Collider* collider = collectible->OwnCollider()) collider->SetEnabled(true);
    _spitPuzzle = false;
}

void ChoppableSnakeSkull::DescribeFields(engine::Fields<ChoppableSnakeSkull> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("collectible", &ChoppableSnakeSkull::collectible);
    f.add("clickBounds", &ChoppableSnakeSkull::clickBounds);
    f.add("skullAnimator", &ChoppableSnakeSkull::skullAnimator);
}

}  // namespace game
