/*
 * Turns the object each frame by speed times frame time, then rewrites the particles' start
 * rotation from its yaw.
 */
#include "game/fx/particles/rotating_particle_system.hpp"

#include <numbers>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"

namespace game {

void RotatingParticleSystem::OnStart() {
    particles = GetComponent<engine::ParticleSystem>();
    if (particles) startRotation = particles->startRotation;
}

void RotatingParticleSystem::OnFrame() {
    transform().Rotate({0.0f, speed * time().deltaTime(), 0.0f}, engine::Space::Self);
    if (particles) {
        // Built from the stored base, not accumulated: a yaw of 90 degrees adds 90 / 180 * pi,
        // about 1.571 radians.
        particles->startRotation =
            startRotation + transform().eulerAngles().y / 180.0f * std::numbers::pi_v<float>;
    }
}

}  // namespace game
