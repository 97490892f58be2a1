/*
 * Averages the positions of the references that still resolve; two objects at x 2 and x 6 put this
 * one at x 4.
 */
#include "game/fx/constraints/group_follower.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

void GroupFollower::OnFrame() {
    engine::Vector3 sum(0.0f);
    int count = 0;
    for (const auto& o : follow) {
        if (!o) continue;
        sum += o->transform().position();
        ++count;
    }
    if (count > 0) transform().SetPosition(sum / static_cast<float>(count));
}

}  // namespace game
