#pragma once
// MetalTree: a tree lit by power through a wire instead of leaves. It follows its power box every
// frame: powered, its ink-hurting zone is on; unpowered, off. Its glow grows at the first change and
// never shrinks, so a tree that once lit stays lit.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class TreeGlow;
class Wireable;

class MetalTree : public engine::Component {
public:
    static void DescribeFields(engine::Fields<MetalTree> f);

    static constexpr float kPoweredGlow = 7;

    engine::Ref<TreeGlow> glowComponent;         // else the first under the tree
    engine::Ref<engine::SceneObject> deathZone;  // else the first ink zone under the tree
    engine::Ref<Wireable> powerBox;
    engine::Ref<engine::Animator> anim;  // the first under the tree
    bool powered = false;
    bool messageOnFirstPowered = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace game
