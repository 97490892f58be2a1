/*
 * Compares the number of colliders in a box above the plate with a count taken at creation, and on
 * a change between pressed and released moves the plate and sends one message. `activated` holds
 * the last state, so OnFrame acts only when it flips. Lower and Raise are routines spread over
 * frames that replace one another, and both measure from the `_startY` stored in OnCreate.
 */
#include "game/world/machines/pressure_plate.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/time.hpp"

namespace game {

void PressurePlate::DescribeFields(engine::Fields<PressurePlate> f) {
    f.add("activateMethod", &PressurePlate::activateMethod);
    f.add("deactivateMethod", &PressurePlate::deactivateMethod);
    f.add("activated", &PressurePlate::activated);
    f.add("layerMask", &PressurePlate::layerMask);
    f.add("downSound", &PressurePlate::downSound);
    f.add("upSound", &PressurePlate::upSound);
}

// The baseline is counted once, when the plate is made: whatever its surroundings hold then is part
// of the plate, even if it later leaves.
void PressurePlate::OnCreate() {
    _startY = transform().position().y;
    // The extents must be set before the count below, which uses them as the box's half size; a
    // baseline taken with the zero default would not be comparable with later counts.
    if (auto* collider = GetComponent<engine::Collider>()) extents = collider->bounds().extents;
    initialResults = CountPressing();
    _audioSource = GetComponent<engine::AudioSource>();
}

int PressurePlate::CountPressing() const {
    const engine::Vector3 centre = transform().position() + engine::Vec::up * kSenseHeight;
    return static_cast<int>(engine::Physics::world()
                                .OverlapBox(centre, extents, engine::Quat::Identity(), engine::LayerMask(layerMask),
                                            engine::QueryTriggerInteraction::UseGlobal)
                                .size());
}

void PressurePlate::OnFrame() {
    const bool pressed = CountPressing() > initialResults;
    if (pressed == activated) return;
    activated = pressed;
    const engine::EventList& event = pressed ? activateMethod : deactivateMethod;
    // An empty list ends the step here: the new state is kept, but the plate neither moves nor
    // sounds.
    if (event.calls.empty()) return;
    // Without this, a plate left while still sinking would have Lower and Raise pulling against
    // each other.
    StopAllRoutines();
    StartRoutine(pressed ? Lower() : Raise());
    FireMethod(event);
}

engine::Routine PressurePlate::Lower() {
    if (_audioSource && downSound) _audioSource->PlayOneShot(downSound);
    // Sinks one unit per second, so 0.25 units take about a quarter second. The height is tested
    // before each step, so the last one may end slightly below the limit.
    while (transform().position().y > _startY - kSinkDepth) {
        transform().Translate(engine::Vec::down * time().deltaTime(), engine::Space::World);
        co_await engine::NextFrame();
    }
}

engine::Routine PressurePlate::Raise() {
    if (_audioSource && upSound) _audioSource->PlayOneShot(upSound);
    while (transform().position().y < _startY) {
        transform().Translate(engine::Vec::up * time().deltaTime(), engine::Space::World);
        co_await engine::NextFrame();
    }
}

void PressurePlate::FireMethod(const engine::EventList& event) {
    if (event.calls.empty()) return;
    const engine::EventList::Call& call = event.calls.front();
    auto* target = dynamic_cast<engine::Component*>(call.target.get());
    if (!target) {
        if (!call.target) engine::Log::Warning("PressurePlate '" + name() + "': its call has no target");
        return;
    }
    bool known = false;
    // SendMessage addresses the whole object, so every component on it is asked, not just the one
    // the call points to.
    for (engine::Component* c : target->GetComponents<engine::Component>()) known = known || c->HasEntryPoint(call.method);
    if (!known) {
        engine::Log::Warning("PressurePlate '" + name() + "': '" + target->name() + "' has no entry point '" +
                             call.method + "'");
        return;
    }
    target->sceneObject().SendMessage(call.method, call.arg);
}

}  // namespace game
