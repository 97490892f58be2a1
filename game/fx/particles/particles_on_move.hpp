#pragma once
// Emission of the particle system on the same object only while the object moves.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticlesOnMove : public engine::Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> _particles;
    engine::Vector3 _lastPosition{0.0f};
};

}  // namespace game
