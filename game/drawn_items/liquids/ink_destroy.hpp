#pragma once
// InkDestroy: the light of a glowing tree hurts the ink creatures inside it. It sits on a trigger
// volume under the tree, takes the tree's glow damage, and makes the tree zap each time a hurt lands.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {

class LeafTree;

class InkDestroy : public engine::Component {
public:
    static void DescribeFields(engine::Fields<InkDestroy> f);

    engine::Ref<LeafTree> tree;  // found when created: on the parent or among the parent's children
    float damage = 4;            // replaced by the tree's glow damage

    void OnCreate() override;
    // Every physics step an ink creature stays inside; the creature's own pause limits the rate.
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
