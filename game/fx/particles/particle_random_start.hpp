#pragma once
// Starts the particle system on the same object as if it had already run for a random number of
// seconds in `timeRange`, so systems placed side by side do not pulse in step.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace game {

class ParticleRandomStart : public engine::Component {
public:
    engine::Vector2 timeRange{0.0f, 1.0f};

    void OnStart() override;
};

}  // namespace game
