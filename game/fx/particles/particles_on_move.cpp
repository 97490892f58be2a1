/*
 * Compares the object's position with the one stored a frame earlier and switches emission to
 * match, writing the flag only when it differs.
 */
#include "game/fx/particles/particles_on_move.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/particle_system.hpp"

namespace game {

void ParticlesOnMove::OnStart() {
    _particles = GetComponent<engine::ParticleSystem>();
    // Gives the first frame its reference, so a start away from the origin does not count as
    // movement.
    _lastPosition = transform().position();
}

void ParticlesOnMove::OnFrame() {
    engine::Vector3 position = transform().position();
    bool moved = !engine::Approximately(position, _lastPosition);
    _lastPosition = position;
    if (_particles && _particles->emissionEnabled != moved) _particles->emissionEnabled = moved;
}

}  // namespace game
