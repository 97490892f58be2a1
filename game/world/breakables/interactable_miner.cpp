/*
 * Decides what a strike on the wall does from who struck and what the miner is doing, and breaks
 * the wall by swapping scene objects. OnInteraction leads to chips, a refusal or OnDeath, and the
 * content flag polled in OnFrame leads to OnDeath as well. The dead flag makes the break happen
 * once.
 */
#include "game/world/breakables/interactable_miner.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/npcs/npc.hpp"

namespace game {

void InteractableMiner::OnFrame() {
    InteractableDestructable::OnFrame();
    if (!testTrigger) return;
    // Cleared before the break, so one setting of the flag gives one call.
    testTrigger = false;
    OnDeath();
}

// Takes the place of the destructible's hit: the wall loses no hit points.
void InteractableMiner::OnInteraction() {
    // Tested first, because the miner's own blow can land while his action is Chopping, and the
    // next branch would then break the wall. With no miner set, both tests fail and the strike is
    // refused.
    if (miner && _lastActor.get() == miner.get()) {
        Chip();
    } else if (miner && miner->currentAction == StickmanAction::Chopping) {
        engine::Log::Info(sceneObject().name + " gives way to a strike beside the chopping miner");
        OnDeath();
    } else {
        Refuse();
    }
}

void InteractableMiner::Chip() {
    PlayInteractionSound();
    for (const auto& particles : chopParticles) {
        if (particles) particles->Play();
    }
}

void InteractableMiner::Refuse() {
    if (audioSource && interactFailClip) audioSource->PlayOneShot(interactFailClip);
}

void InteractableMiner::OnDeath() {
    if (dead) return;  // a second break would run over objects already dropped
    enableInteraction = false;
    dead = true;
    PlayDeathSound();
    for (const auto& object : destroyObjects) {
        if (object) world().Destroy(*object);
    }
    // Drops the references to objects just destroyed; disableObjects keeps its list, since those
    // objects are merely switched off.
    destroyObjects.clear();
    if (particlesOnDestroy) particlesOnDestroy->SetActive(true);
    for (const auto& object : disableObjects) {
        if (object) object->SetActive(false);
    }
}

void InteractableMiner::DescribeFields(engine::Fields<InteractableMiner> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("testTrigger", &InteractableMiner::testTrigger);
    f.add("miner", &InteractableMiner::miner);
    f.add("chopParticles", &InteractableMiner::chopParticles);
    f.add("particlesOnDestroy", &InteractableMiner::particlesOnDestroy);
    f.add("destroyObjects", &InteractableMiner::destroyObjects);
    f.add("disableObjects", &InteractableMiner::disableObjects);
    f.add("interactFailClip", &InteractableMiner::interactFailClip);
}

}  // namespace game
