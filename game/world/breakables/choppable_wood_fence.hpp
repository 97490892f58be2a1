#pragma once
// ChoppableWoodFence: a fence section the sword cuts. It tips over, tells the other fences on the
// "fence" channel, and every standing fence within 4 units follows half a second later, so a row
// falls as a chain. Only the section cut directly wakes the goblins. A fallen section is removed
// 4 s after it starts to tip.
#include "engine/math/quaternion.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class Message;

class ChoppableWoodFence : public InteractableDestructable {
public:
    static constexpr float kNeighbourReach = 4;
    static constexpr float kNeighbourDelay = 0.5f;
    static constexpr float kTipTorque = 2;

    engine::Ref<engine::Collider> clickBounds;  // content: the tapped collider
    bool isDead = false;
    bool wakeGoblins = true;               // cleared when a neighbour's fall brought this one down
    engine::Vector3 lastWakeGoblin{0.0f};  // where the fence stood when created; nothing reads it

    void OnCreate() override;
    void Setup() override;
    void OnFrame() override;
    void OnDeath() override;
    void OnDestroy() override;

    bool knockedOver() const { return _knockedOver; }
    float neighborCutCounter() const { return _neighborCutCounter; }

    static void DescribeFields(engine::Fields<ChoppableWoodFence> f);

private:
    void OnFenceMessage(const Message& message);
    void Subscribe(bool on);
    void CountDownNeighbourCut();
    void CountDownRemoval();
    void TipOver();

    engine::Ref<engine::Animator> _anim;
    engine::Quaternion _defaultRot{1, 0, 0, 0};
    float _deathCounter = 4;
    bool _knockedOver = false;
    float _neighborCutCounter = 0;
    bool _subscribed = false;
};

}  // namespace game
