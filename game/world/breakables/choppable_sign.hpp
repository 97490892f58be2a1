#pragma once
// ChoppableSign: a signpost. The sword cuts it ("Cut") and it keeps its lean; the pickaxe fells it
// ("Fall") and over 0.75 s it straightens out of its lean about the x axis.
#include "engine/math/quaternion.hpp"
#include "engine/object/ref.hpp"
#include "game/world/interactable_destructable.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class ChoppableSign : public InteractableDestructable {
public:
    engine::Ref<engine::Collider> clickBounds;  // content: the tapped collider
    bool isDead = false;

    void Setup() override;
    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

    bool hitWithPickaxe() const { return _hitWithPickaxe; }
    const engine::Quaternion& neutralRotation() const { return _neutralRot; }

    static void DescribeFields(engine::Fields<ChoppableSign> f);

private:
    void Straighten();

    engine::Ref<engine::Animator> _anim;
    engine::Quaternion _defaultRot{1, 0, 0, 0};
    engine::Quaternion _neutralRot{1, 0, 0, 0};
    float _fallTime = 0.75f;
    float _fallTimer = 0;
    bool _hitWithPickaxe = false;
};

}  // namespace game
