/*
 * Checks that a group reports its points in world space, in the order they were listed, and copes
 * with an empty list and a destroyed point.
 */
#include "game/actors/patrol_point_group.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

TEST(PatrolPointGroup, WorldPositionsInListOrderWithoutPointsThatAreGone) {
    engine::TestWorld world;
    auto& route = world.CreateObject("Route");
    route.transform().SetPosition({10, 0, 0});
    auto& group = route.Add<PatrolPointGroup>();
    EXPECT_TRUE(group.GetPatrolPoints().empty());

    std::vector<engine::SceneObject*> points;
    // The x values are unsorted, so a result ordered by position would fail; under the route at x
    // 10 they become 13, 11 and 12.
    for (float x : {3.0f, 1.0f, 2.0f}) {
        auto& p = world.CreateObject("Point");
        p.transform().SetParent(&route.transform());
        p.transform().SetLocalPosition({x, 0, 1});
        group.patrolPoints.emplace_back(&p.transform());
        points.push_back(&p);
    }
    EXPECT_EQ(group.GetPatrolPoints(), (std::vector<engine::Vector3>{{13, 0, 1}, {11, 0, 1}, {12, 0, 1}}));

    // The test leaves patrolPoints alone here, so the group itself must pass over the middle
    // entry; the result is checked only after a frame has run.
    world.Destroy(*points[1]);
    world.StepFrame();
    EXPECT_EQ(group.GetPatrolPoints(), (std::vector<engine::Vector3>{{13, 0, 1}, {12, 0, 1}}));
}

}  // namespace
}  // namespace game
