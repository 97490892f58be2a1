/*
 * Ties the barrier's hit points to its plank count. OnCreate takes the count from the content's
 * list, and each accepted hit lowers it, copies it into _hp and breaks the plank at the new index.
 * OnDeath then leaves the object in place for a short while.
 */
#include "game/world/breakables/interactable_barrier.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"

namespace game {

void InteractableBarrier::OnCreate() {
    InteractableDestructable::OnCreate();
    _audioSource = GetComponent<engine::AudioSource>();
    _breakablesCounter = static_cast<int>(breakables.size());
}

void InteractableBarrier::Setup() {
    InteractableObject::Setup();
    // This value holds until the first hit, when OnInteraction overwrites it with the planks left.
    _hp = static_cast<float>(maxHealth);
    if (_rigidbody) _rigidbody->SetKinematic(true);
}

// Only the plank count matters: the tool's power and ignoreDamage play no part.
void InteractableBarrier::OnInteraction() {
    InteractableObject::OnInteraction();
    --_breakablesCounter;
    // With three planks the hits give _hp 2, 1 and 0 and break planks 2, 1 and 0. A further hit
    // would make the counter -1, which the next line keeps away from BreakPiece.
    _hp = static_cast<float>(_breakablesCounter);
    if (_breakablesCounter >= 0) BreakPiece(_breakablesCounter);
}

void InteractableBarrier::BreakPiece(int index) {
    const auto i = static_cast<size_t>(index);
    if (i < breakables.size() && breakables[i]) breakables[i]->SetTrigger("Break");
    // A plank without its own sound breaks silently rather than borrowing another's.
    if (i < impactSounds.size() && impactSounds[i] && _audioSource)
        _audioSource->PlayOneShot(impactSounds[i]);
}

void InteractableBarrier::OnDeath() {
    InteractableDestructable::OnDeath();
    engine::Log::Info(sceneObject().name + " is broken");
    // The audio source sits on this object, so the delay leaves the last plank's sound time to
    // play.
    world().Destroy(sceneObject(), kRemoveDelay);
}

void InteractableBarrier::DescribeFields(engine::Fields<InteractableBarrier> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("breakables", &InteractableBarrier::breakables);
    f.add("impactSounds", &InteractableBarrier::impactSounds);
    f.add("clickBounds", &InteractableBarrier::clickBounds);
    f.add("isDead", &InteractableBarrier::isDead);
}

}  // namespace game
