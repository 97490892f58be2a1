#include "content/scenes/figure_walk_liquids.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.hpp"
#include "content/scenes/figure_walk.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/world/interactable_destructable.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;

// The level as played: the figure breaks the rock, crosses the ink puddle and heads for the pond.
TEST(FigureWalkLiquids, TheFigureIsHurtInTheInkAndStopsAtThePondsEdge) {
    engine::TestWorld world;
    content::RegisterAll(world);
    ASSERT_TRUE(world.scenes().LoadScene(content::kFigureWalkScene));
    world.StepFrame();
    auto* figure = world.Find("Player")->Get<game::Stickman>();
    auto* rock = world.Find("Rock")->Get<game::InteractableDestructable>();
    ASSERT_TRUE(game::Liquids::instance);
    ASSERT_EQ(game::Liquids::instance->liquidPatches().size(), 2u);

    bool wasInInk = false;
    float lowestHealth = figure->health;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        world.StepFrame();
        wasInInk = wasInInk || figure->inInk;
        lowestHealth = std::min(lowestHealth, figure->health);
    }
    ASSERT_TRUE(rock->dead);
    EXPECT_TRUE(wasInInk);
    EXPECT_LT(lowestHealth, 3.0f) << "hurt in the ink";
    EXPECT_FALSE(figure->isDead);
    EXPECT_FALSE(figure->inInk) << "out of the ink again";

    // It stands still on the pond's east shore: not in the water, and held off it by its reach (half
    // its capsule's radius and a step of the mask).
    const Vector3 at = figure->transform().position();
    EXPECT_FALSE(figure->moving);
    EXPECT_FALSE(game::Liquids::instance->IsWater({at.x, 0, at.z}, 0.3f));
    EXPECT_TRUE(game::Liquids::instance->IsAdjacentToWater({at.x, 0, at.z}, 1.6f)) << at.x << ", " << at.z;
    EXPECT_GT(at.x, -1.0f);
    EXPECT_LT(at.x, 2.0f);
}

}  // namespace
