#pragma once
// Starts the particle system on the same object as if it had already run for `time` seconds, so it
// shows its settled state on the first frame.
#include "engine/object/component.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

// Plays `system` after advancing it by `seconds` from empty; shared by the start-ahead components.
void StartParticlesAhead(engine::ParticleSystem& system, float seconds);

class ParticlePresimulate : public engine::Component {
public:
    float time = 30.0f;

    void OnStart() override;
};

}  // namespace game
