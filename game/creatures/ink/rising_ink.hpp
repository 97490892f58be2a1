#pragma once
// RisingInk: a flood of ink that spills after a while, spreads sideways, then rises for ever. It
// hurts the player once each time he steps into it. Rising, it swaps its shaped collider for a box.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class BoxCollider;
class MeshCollider;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class PlayerTrigger;

class RisingInk : public engine::Component {
public:
    static constexpr float kDamage = 0.125f;
    static constexpr float kSpread = 4.7f;  // sideways growth a second while it spreads

    float spillDelay = 15;
    float riseDelay = 0;  // seconds of spreading after the spill
    float riseSpeed = 0;
    engine::Ref<engine::SceneObject> inkCollider;  // holds the mesh collider and the box collider
    bool switchedColliders = false;

    static void DescribeFields(engine::Fields<RisingInk> f);

    void OnStart() override;
    void OnFrame() override;

private:
    void Spill();
    void SwitchColliders();
    void HurtEnteringPlayer();

    engine::Ref<engine::MeshCollider> collider1;
    engine::Ref<engine::BoxCollider> collider2;
    engine::Ref<PlayerTrigger> _trigger;
    engine::Ref<engine::ParticleSystem> particleSystem;
};

}  // namespace game
