/*
 * At creation the tree plays the animator state named after its level, so level 3 plays
 * "Default3"; a later change of level is not picked up here.
 */
#include "game/world/trees/tree_of_life.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void TreeOfLife::DescribeFields(engine::Fields<TreeOfLife> f) {
    f.add("level", &TreeOfLife::level, 0, 100).add("animator", &TreeOfLife::animator);
}

void TreeOfLife::OnCreate() {
    if (!animator) return;
    animator->applyRootMotion = true;
    animator->Play("Default" + std::to_string(level));
}

}  // namespace game
