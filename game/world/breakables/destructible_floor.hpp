#pragma once
// DestructibleFloor: a floor that gives way under the first thing to land on it: the floor shows a
// hole, falls through to the path below, and its dust clears after 5 s.
#include <memory>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class DestructibleFloor : public engine::Component {
public:
    static constexpr float kParticlesLife = 5;

    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::SceneObject> floorModel, holeCollision, particles;
    std::shared_ptr<const engine::AudioClip> breakSound;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool broken() const { return _broken; }

    static void DescribeFields(engine::Fields<DestructibleFloor> f);

private:
    void Break();

    engine::Ref<engine::AudioSource> _audioSource;
    bool _broken = false;
};

}  // namespace game
