/*
 * Drives a cave-in as a small state machine. The message, the inspector flag and the direct call
 * all end in StartCaveIn, which sets `cavingIn`; OnFrame then uses up the delay, lifts the plane
 * and finishes.
 */
#include "game/world/glue/cave_in.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void CaveIn::DescribeFields(engine::Fields<CaveIn> f) {
    f.add("collisionPlane", &CaveIn::collisionPlane);
    f.add("particleSystems", &CaveIn::particleSystems);
    f.add("speed", &CaveIn::speed);
    f.add("delay", &CaveIn::delay);
    f.add("caveInTrigger", &CaveIn::caveInTrigger);
}

void CaveIn::OnStart() {
    // The flag records that a subscription was made, so OnDestroy removes only what was added.
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &CaveIn::OnCaveInMessage});
        _subscribed = true;
    }
    _audioSource = GetComponent<engine::AudioSource>();
    _collider = GetComponent<engine::Collider>();
    // Off until StartCaveIn, so nothing is blocked beforehand.
    if (_collider) _collider->SetEnabled(false);
}

// Also callable from the content; clearing the flag makes a second call do nothing.
void CaveIn::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &CaveIn::OnCaveInMessage});
    _subscribed = false;
}

void CaveIn::OnCaveInMessage(const Message&) { StartCaveIn(); }

void CaveIn::StartCaveIn() {
    if (_audioSource) {
        _audioSource->mute = false;
        _audioSource->Play();
    }
    for (const auto& particles : particleSystems) {
        if (particles) particles->Play();
    }
    cavingIn = true;
    if (_collider) _collider->SetEnabled(true);
}

void CaveIn::OnFrame() {
    if (caveInTrigger) {
        // Cleared first so that one setting starts one cave-in.
        caveInTrigger = false;
        StartCaveIn();
    }
    if (!cavingIn) return;
    if (delay > 0) {
        delay -= time().deltaTime();
        // The frame that uses up the delay still ends here; the plane first moves on the next one.
        return;
    }
    if (collisionPlane) {
        engine::Transform& plane = collisionPlane->transform();
        engine::Vector3 at = plane.position();
        at.y += speed * time().deltaTime();
        plane.SetPosition(at);
        // From height 0 at speed 7 the plane needs about 2.1 seconds to reach 15. Without a plane
        // the cave-in ends right after the delay.
        if (at.y < kTopHeight) return;
    }
    cavingIn = false;
    for (const auto& particles : particleSystems) {
        if (particles) particles->Pause();
    }
}

}  // namespace game
