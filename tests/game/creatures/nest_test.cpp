#include "game/creatures/nest.hpp"

#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

TEST(Nest, EmptyUntilAHatchlingBindsAndItsObjectIsTheToggledOne) {
    engine::TestWorld world;
    Nest& nest = world.CreateObject("Nest").AddWith<Nest>([](Nest& n) { n.hatchType = HatchType::Bird; });
    const EggNest& asked = nest;
    EXPECT_TRUE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), nullptr);
    EXPECT_EQ(asked.Hatches(), HatchType::Bird);

    engine::SceneObject& chick = world.CreateObject("Chick");
    nest.hatchable = chick;
    EXPECT_FALSE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), &chick);

    // The hatchling gone, the nest is empty again and nothing dangles.
    world.Destroy(&chick);
    world.StepFrame();
    EXPECT_TRUE(asked.IsEmpty());
    EXPECT_EQ(nest.hatchedObject(), nullptr);
}

TEST(Nest, ClaimedAndFreedByEggs) {
    engine::TestWorld world;
    Nest& nest = world.CreateObject("Nest").Add<Nest>();
    EggNest& asked = nest;
    asked.SetOccupied();
    EXPECT_TRUE(nest.occupied);
    asked.SetFree();
    EXPECT_FALSE(asked.IsOccupied());
    EXPECT_EQ(&asked.nestComponent(), &nest);
}

TEST(Nest, BurntUpItGoesTwoSecondsLater) {
    engine::TestWorld world;
    Nest& nest = world.CreateObject("Nest").Add<Nest>();
    const engine::Ref<Nest> held(nest);
    nest.BurnUp();
    world.StepSeconds(1.95f);
    EXPECT_TRUE(held);
    world.StepSeconds(0.1f);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace game
