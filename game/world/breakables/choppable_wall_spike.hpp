#pragma once
// ChoppableWallSpike: a spike jutting from a wall over the path. Hits shake it ("Hit"), though not
// the killing blow; the pickaxe's killing blow also sets "Fall". 0.16 s after it breaks, the loose
// spike appears and drops.
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class WallSpikeFalling;

class ChoppableWallSpike : public InteractableDestructable {
public:
    engine::Ref<engine::Collider> clickBounds;
    engine::Ref<WallSpikeFalling> broken;  // content: the loose spike, inactive until released
    bool isDead = false;

    void Setup() override;
    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

    bool brokenSpikeEnabled() const { return _brokenSpikeEnabled; }

    static void DescribeFields(engine::Fields<ChoppableWallSpike> f);

private:
    void CountDownRelease();

    engine::Ref<engine::Animator> _anim;
    bool _brokenSpikeEnabled = false;
    float _deathTimer = 0.16f;
};

}  // namespace game
