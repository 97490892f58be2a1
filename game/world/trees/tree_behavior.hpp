#pragma once
// TreeBehavior: a tree of the world that leaves are drawn on. It keeps the leaf settings the leaf
// drawings and the glow's ink zone read; what its leaves and its zap do is the trees' own growth.
#include "engine/object/fields.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"

namespace game {

class TreeBehavior : public LeafTree {
public:
    static void DescribeFields(engine::Fields<TreeBehavior> f);

    void CheckForGlow(bool fromLoad) override;
    void Zap() override;
};

}  // namespace game
