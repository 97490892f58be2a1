/*
 * Compares the object's position with the last one each frame and switches emission and sound to
 * match. Moved turns them on and records the new position; Resting turns them off, after a delay
 * if one is set. Extra simulation for slowed time runs either every frame or only from Moved,
 * depending on the two time scale flags.
 */
#include "game/fx/particles/particle_trail.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"

namespace game {

namespace {
constexpr float kPitchPerSpeed = 1.0f / 100.0f;
constexpr float kMinPitch = 0.4f, kMaxPitch = 1.25f, kPitchEase = 0.25f;
}  // namespace

void ParticleTrail::OnStart() {
    particles.clear();
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(ps);
    ToggleParticles(false);
    drawingSound = GetComponent<engine::AudioSource>();
    // Where it stands at start is not a movement.
    lastPosition = transform().position();
}

void ParticleTrail::OnFrame() {
    // lastPosition is left alone here, so a move made while time stands still is seen on the next
    // running frame.
    if (time().timeScale <= 0) return;
    engine::Vector3 position = transform().position();
    if (!engine::Approximately(position, lastPosition)) {
        Moved(position);
    } else if (emitting) {
        Resting();
    } else if (delayShutoff) {
        ++delayCounter;
    }
    if (ignoreTimeScale && !timeScaleSlowDownEffect) ForceUpdateParticles();
}

void ParticleTrail::Moved(engine::Vector3 position) {
    delayCounter = 0;
    if (RotateTowardPosition) transform().LookAt(lastPosition);
    if (!emitting) {
        ToggleParticles(true);
        emitting = true;
    }
    if (ignoreTimeScale && timeScaleSlowDownEffect) ForceUpdateParticles();
    if (drawingSound) {
        if (!drawingSound->isPlaying()) drawingSound->Play();
        if (drawingSoundPitch) FollowSpeedWithPitch(engine::Distance(position, lastPosition));
    }
    // Set last, because the turn and the speed above both need the previous position.
    lastPosition = position;
}

void ParticleTrail::Resting() {
    // With delayUpdates at 5, five resting frames still emit and the sixth switches off.
    if (delayShutoff && delayCounter < delayUpdates) {
        ++delayCounter;
        return;
    }
    ToggleParticles(false);
    emitting = false;
    if (drawingSound && drawingSound->isPlaying()) drawingSound->Pause();
}

// A frame of no length has no speed: the pitch keeps its value instead of dividing by zero.
void ParticleTrail::FollowSpeedWithPitch(float distance) {
    float dt = time().deltaTime();
    if (dt <= 0) return;
    // A move of 0.5 in 0.01 seconds is 50 units per second, a pitch of 0.5; 200 per second would
    // give 2 and is held at 1.25.
    float target = std::clamp(distance / dt * kPitchPerSpeed, kMinPitch, kMaxPitch);
    // Goes a quarter of the way each frame: from 1.0 towards 0.4 gives 0.85.
    drawingSound->pitch += (target - drawingSound->pitch) * kPitchEase;
}

void ParticleTrail::ToggleParticles(bool on) {
    for (auto& ps : particles) {
        if (!ps) continue;
        ps->emissionEnabled = on;
        if (on) ps->Play(false);
    }
}

void ParticleTrail::ForceUpdateParticles() {
    float scale = time().timeScale;
    if (scale <= 0 || scale >= 1) return;
    // Undoes the time scale: 0.008 seconds at scale 0.5 is a real 0.016.
    float step = time().deltaTime() / scale;
    for (auto& ps : particles) {
        if (!ps) continue;
        ps->Simulate(step, false, false);
        ps->Play(false);
    }
}

}  // namespace game
