/*
 * Collects the particle systems once at start and plays them together, on a call or a polled
 * request.
 */
#include "game/fx/particles/particle_group.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/particle_system.hpp"

namespace game {

void ParticleGroup::OnStart() {
    _parts.clear();
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) _parts.emplace_back(ps);
}

void ParticleGroup::OnFrame() {
    if (!playTrigger) return;
    playTrigger = false;
    Play();
}

void ParticleGroup::Play() {
    for (auto& ps : _parts) {
        // Systems destroyed since the start are skipped.
        if (ps) ps->Play(false);
    }
}

}  // namespace game
