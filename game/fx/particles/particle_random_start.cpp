/*
 * Draws one random time at start and hands it to StartParticlesAhead, which plays the system and
 * advances it that far.
 */
#include "game/fx/particles/particle_random_start.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/particles/particle_presimulate.hpp"

namespace game {

void ParticleRandomStart::OnStart() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    StartParticlesAhead(*ps, world().random().Range(timeRange.x, timeRange.y));
}

}  // namespace game
