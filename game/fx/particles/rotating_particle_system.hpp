#pragma once
// Spins its object about its own y axis and keeps the start rotation of the particle system on the
// same object in step, so new particles are born turned with the object.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class RotatingParticleSystem : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;  // the system on the same object, at start
    float startRotation = 0.0f;                     // radians: the system's own, taken at start
    float speed = 25.0f;                            // degrees per second

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
