#include "game/world/trees/tree_behavior.hpp"

namespace game {

void TreeBehavior::DescribeFields(engine::Fields<TreeBehavior> f) {
    f.add("leavesOnTrunk", &TreeBehavior::leavesOnTrunk).add("leafLength", &TreeBehavior::leafLength);
    f.add("trunkTolerance", &TreeBehavior::trunkTolerance).add("needsCanopy", &TreeBehavior::needsCanopy);
    f.add("glowDamage", &TreeBehavior::glowDamage);
}

// The glow a tree's leaves light, and its zap, come with the trees' growth; a bare tree only counts.
void TreeBehavior::CheckForGlow(bool) {}
void TreeBehavior::Zap() {}

}  // namespace game
