/*
 * Follows one Cloth through a two-second fade with time running, stopped and running again, then
 * checks the limit on its weight and its list after a capsule is destroyed.
 */
#include "engine/physics/cloth.hpp"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

TEST(Cloth, KeepsItsCapsulesAndFadesItsWeightOverScaledTime) {
    TestWorld world;
    auto& player = world.CreateObject("Player");
    auto& capsule = player.Add<CapsuleCollider>();
    auto& curtain = world.CreateObject("Curtain");
    auto& cloth = curtain.Add<Cloth>();
    cloth.capsuleColliders = {Ref<CapsuleCollider>(&capsule)};
    EXPECT_FLOAT_EQ(cloth.simulationWeight(), 1);
    cloth.FadeOut(2);
    world.StepSeconds(1.0f);
    EXPECT_NEAR(cloth.simulationWeight(), 0.5f, 0.02f);
    world.time().timeScale = 0;
    world.StepSeconds(1.0f);
    EXPECT_NEAR(cloth.simulationWeight(), 0.5f, 0.02f) << "scaled time";
    world.time().timeScale = 1;
    // One second of the fade is left. The total of 2.1 s would give 1 - 2.1 / 2 = -0.05, so the
    // weight has to stop at 0.
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(cloth.simulationWeight(), 0);
    EXPECT_FALSE(cloth.fading());
    cloth.SetSimulationWeight(3);
    EXPECT_FLOAT_EQ(cloth.simulationWeight(), 1);
    world.Destroy(player);
    world.StepFrame();
    EXPECT_FALSE(cloth.capsuleColliders[0]) << "a capsule gone reads empty";
}

}  // namespace
}  // namespace engine
