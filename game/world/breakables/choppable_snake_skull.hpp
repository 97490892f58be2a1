#pragma once
// ChoppableSnakeSkull: a skull holding a collectible out of reach. Broken, it waits 0.75 s, then
// spits the collectible 12 units along x on a low arc over 0.65 s, and only then can it be taken.
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class Collectible;

class ChoppableSnakeSkull : public InteractableDestructable {
public:
    static constexpr float kSpitDistance = 12;
    static constexpr float kArcDrop = 1;  // the arc's centre lies this far below the middle of the way

    engine::Ref<Collectible> collectible;  // content: held in the skull until it breaks
    engine::Ref<engine::Collider> clickBounds;
    engine::Ref<engine::Animator> skullAnimator;

    void OnCreate() override;
    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

    bool spitting() const { return _spitPuzzle; }
    const engine::Vector3& itemEnd() const { return _itemEnd; }

    static void DescribeFields(engine::Fields<ChoppableSnakeSkull> f);

private:
    void HoldCollectible();
    void Spit();

    bool _spitPuzzle = false;
    float _itemSpitTimer = 0;
    float _itemSpitTime = 0.65f;
    float _itemSpitDelay = 0.75f;
    engine::Vector3 _itemStart{0.0f};
    engine::Vector3 _itemEnd{0.0f};
};

}  // namespace game
