/*
 * Swaps an intact floor for a hole when something enters its trigger. OnTriggerEnter lets the
 * first arrival through to Break, which does the whole change in one call, and _broken keeps it
 * from happening twice.
 */
#include "game/world/breakables/destructible_floor.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DestructibleFloor::OnCreate() { _audioSource = GetComponent<engine::AudioSource>(); }

void DestructibleFloor::OnTriggerEnter(engine::Collider& other) {
    // Several bodies may arrive in the same physics step; the first one breaks it.
    if (_broken) return;
    engine::Log::Info(sceneObject().name + " gives way under " + other.sceneObject().name);
    Break();
}

void DestructibleFloor::Break() {
    _broken = true;
    if (trigger) trigger->SetEnabled(false);
    // The model and the hole's collision change over together, so the floor's look and its solid
    // shape stay in step.
    if (floorModel) floorModel->SetActive(false);
    if (holeCollision) holeCollision->SetActive(true);
    if (particles) particles->SetActive(true);
    if (_audioSource && breakSound) _audioSource->PlayOneShot(breakSound);
    // The delayed removal takes only the dust object; this component and the hole stay.
    if (particles) world().Destroy(*particles, kParticlesLife);
}

void DestructibleFloor::DescribeFields(engine::Fields<DestructibleFloor> f) {
    f.add("trigger", &DestructibleFloor::trigger);
    f.add("floorModel", &DestructibleFloor::floorModel);
    f.add("holeCollision", &DestructibleFloor::holeCollision);
    f.add("particles", &DestructibleFloor::particles);
    f.add("breakSound", &DestructibleFloor::breakSound);
}

}  // namespace game
