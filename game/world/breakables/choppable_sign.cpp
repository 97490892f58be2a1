/*
 * Handles a sign's hits and its break, where the last tool used decides the outcome. Setup records
 * the leaning and the upright rotation, OnDeath picks the animation, and OnFrame turns the sign
 * between the two rotations only after a pickaxe break.
 */
#include "game/world/breakables/choppable_sign.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"

namespace game {

void ChoppableSign::Setup() {
    InteractableDestructable::Setup();
    _anim = GetComponentInChildren<engine::Animator>();
    _defaultRot = transform().rotation();
    const engine::Vector3 euler = engine::Quat::EulerAngles(_defaultRot);
    // Only the x angle is dropped: a sign standing at (20, 90, 0) straightens to (0, 90, 0) and
    // keeps its facing.
    _neutralRot = engine::Quat::Euler(0, euler.y, euler.z);
}

void ChoppableSign::OnFrame() {
    InteractableDestructable::OnFrame();
    if (_hitWithPickaxe && _fallTimer < _fallTime) Straighten();
}

void ChoppableSign::Straighten() {
    _fallTimer += time().deltaTime();
    transform().SetRotation(
        engine::Quat::Slerp(_defaultRot, _neutralRot, std::min(1.0f, _fallTimer / _fallTime)));
}

void ChoppableSign::OnInteraction() {
    InteractableDestructable::OnInteraction();
    if (_anim) _anim->SetTrigger("Hit");
}

void ChoppableSign::OnDeath() {
    if (_anim) _anim->SetBool("IsDead", true);
    InteractableDestructable::OnDeath();
    _hitWithPickaxe = _lastToolInteracted == ToolType::Pickaxe;
    if (_anim) _anim->SetTrigger(_hitWithPickaxe ? "Fall" : "Cut");
    if (clickBounds) clickBounds->SetEnabled(false);
    isDead = true;
}

void ChoppableSign::DescribeFields(engine::Fields<ChoppableSign> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("clickBounds", &ChoppableSign::clickBounds);
}

}  // namespace game
