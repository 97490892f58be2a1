#include "game/fx/particles/particle_presimulate.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/particle_system.hpp"

namespace game {

// Played before it is advanced, so the system's duration counts the simulated seconds too (a stopped
// system would start its duration again when played afterwards).
void StartParticlesAhead(engine::ParticleSystem& system, float seconds) {
    system.Play();
    system.Simulate(seconds, true, true);
}

void ParticlePresimulate::OnStart() {
    if (auto* ps = GetComponent<engine::ParticleSystem>()) StartParticlesAhead(*ps, time);
}

}  // namespace game
