#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/rocks/choppable_glacier_rock.hpp"
#include "game/world/rocks/glacier.hpp"
#include "game/world/rocks/rock_crumble.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The scene as played: the crumbling rock bursts into dust, the ice breaks and throws the sword
// pencil to the player, and the floe carries the player down into the valley and lets go.
TEST(GlacierRide, ThePlayerBreaksTheRocksRidesTheFloeIntoTheValleyAndIsLetGo) {
    game::SaveGameManager::ResetForTests();
    engine::TestWorld world;
    content::RegisterAll(world);
    ASSERT_TRUE(world.scenes().LoadScene("GlacierRide"));
    world.StepFrame();
    auto* crumble = world.Find("Crumbling Rock")->Get<game::RockCrumble>();
    auto* ice = world.Find("Glacier Ice")->Get<game::ChoppableGlacierRock>();
    auto* glacier = world.Find("Glacier")->Get<game::Glacier>();
    engine::SceneObject* dust = crumble ? crumble->particles.get() : nullptr;
    game::Player* player = game::Player::instance.get();
    ASSERT_TRUE(crumble && ice && glacier && dust && player);
    EXPECT_FALSE(dust->activeSelf());

    float aboard = 0;  // the player's height over the floe as the ride starts
    bool rode = false;
    for (int frame = 0; frame < 60 * 20 && !(rode && !glacier->flowing()); ++frame) {
        world.StepFrame();
        if (glacier->flowing()) {
            if (!rode) aboard = player->transform().position().y - glacier->transform().position().y;
            rode = true;
            EXPECT_EQ(player->transform().parent(), &glacier->transform());
        }
    }
    EXPECT_TRUE(crumble->dead);
    EXPECT_TRUE(dust->activeSelf());
    // The puff is of dots painted from their picture, not the particle system's plain default.
    auto* puff = dust->Get<engine::ParticleSystem>();
    ASSERT_NE(puff, nullptr);
    EXPECT_NE(puff->sharedMaterial()->GetTexture("_MainTex"), nullptr);
    EXPECT_TRUE(ice->dead);
    const auto& pencils = game::SaveGameManager::instance().saveData.collectedPencils;
    EXPECT_NE(std::find(pencils.begin(), pencils.end(), game::DrawingType::Sword), pencils.end());
    ASSERT_TRUE(rode);
    EXPECT_FALSE(glacier->flowing());

    // Let go in the valley, standing on the floe.
    world.StepFrames(60);
    EXPECT_EQ(player->transform().parent(), nullptr);
    EXPECT_FALSE(player->rigidbody->isKinematic());
    EXPECT_TRUE(player->allowMovement());
    const engine::Vector3 at = player->transform().position();
    EXPECT_GT(at.x, 40);
    EXPECT_LT(glacier->transform().position().y, -6.5f) << "down in the valley";
    EXPECT_NEAR(at.y - glacier->transform().position().y, aboard, 0.5f) << "still standing on the floe";
    EXPECT_FALSE(player->isDead);
    game::SaveGameManager::ResetForTests();
}

}  // namespace
