/*
 * Runs a wall spike's hit and break animations and releases a separate loose spike shortly after
 * the break. OnDeath sets isDead, which lets OnFrame count _deathTimer down; _brokenSpikeEnabled
 * then ends the countdown, so the release happens once.
 */
#include "game/world/breakables/choppable_wall_spike.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "game/world/glue/wall_spike_falling.hpp"

namespace game {

void ChoppableWallSpike::Setup() {
    InteractableDestructable::Setup();
    _anim = GetComponentInChildren<engine::Animator>();
}

void ChoppableWallSpike::OnInteraction() {
    InteractableDestructable::OnInteraction();
    // The base call comes first, so _hp is read as that call left it.
    if (_hp > 0 && _anim) _anim->SetTrigger("Hit");
}

void ChoppableWallSpike::OnDeath() {
    if (_anim) _anim->SetBool("IsDead", true);
    InteractableDestructable::OnDeath();
    if (_lastToolInteracted == ToolType::Pickaxe && _anim) _anim->SetTrigger("Fall");
    if (clickBounds) clickBounds->SetEnabled(false);
    isDead = true;
}

void ChoppableWallSpike::OnFrame() {
    InteractableDestructable::OnFrame();
    if (isDead && !_brokenSpikeEnabled) CountDownRelease();
}

void ChoppableWallSpike::CountDownRelease() {
    _deathTimer -= time().deltaTime();
    // At 60 frames a second about 0.01 s is left after nine frames, so the tenth releases the
    // spike.
    if (_deathTimer > 0) return;
    _brokenSpikeEnabled = true;
    if (broken) broken->sceneObject().SetActive(true);
}

void ChoppableWallSpike::DescribeFields(engine::Fields<ChoppableWallSpike> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("clickBounds", &ChoppableWallSpike::clickBounds);
    f.add("broken", &ChoppableWallSpike::broken);
}

}  // namespace game
