#pragma once
// HeartCollect: a small heart thrown out by a spawner. It cannot be taken for its first quarter of a
// second, so it leaves the spawner first; then the player touching it gains one point of health (a
// "full" sound and nothing gained at full health) and it is used up either way.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class HeartCollect : public engine::Component {
public:
    static void DescribeFields(engine::Fields<HeartCollect> f);

    static constexpr float kUntouchableTime = 0.25f;
    static constexpr float kThrowForce = 5;

    std::shared_ptr<const engine::AudioClip> collectSound, fullSound;  // content
    bool collectible = false;
    engine::Ref<engine::Rigidbody> rigidbody;  // the heart's own

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Throws the heart up and out in a random direction.
    void Spawn();
    // Throws it with this impulse.
    void Spawn(const engine::Vector3& force);

    float collectibleCounter() const { return _collectibleCounter; }

private:
    engine::Ref<engine::AudioSource> _audioSource;  // the player's
    float _collectibleCounter = 0;
    bool _used = false;
};

}  // namespace game
