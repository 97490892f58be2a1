// "Level 4"'s marsh read from its file, rained on as a cloud's volume does each physics step: the dead
// tree grows half again, the garden's shoots rise from flat once and stay up while the rain goes on,
// and the lantern falls onto its ledge with one thud.
#include <gtest/gtest.h>

#include <string>

#include "content/components/rain_assets.hpp"
#include "content/content.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawn_items/rain/lantern.hpp"
#include "game/drawn_items/rain/rainable.hpp"
#include "game/world/trees/dead_tree.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct LevelFourRain : ::testing::Test {
    engine::TestWorld world;
    LevelFourRain() {
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
        EXPECT_TRUE(world.scenes().LoadScene("Level 4"));
        world.StepFrames(2);
        world.time().timeScale = 1;  // the first-stickman drawing screen stops time; play on
    }
    ~LevelFourRain() override { game::SaveGameManager::ResetForTests(); }
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* o = world.Find("The Marsh/" + path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Rain on `receiver` every frame for `seconds`, as a volume that covers it would.
    template <class T>
    void RainOn(T& receiver, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            receiver.OnRain();
            world.StepFrame(1.0f / 60);
        }
    }
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& r : world.system<engine::AudioMixer>().history()) n += r.clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(LevelFourRain, TheDeadTreeGrowsHalfAgainFromItsRootsOnce) {
    auto* tree = At("Marsh Tree").Get<game::DeadTree>();
    ASSERT_NE(tree, nullptr);
    const float ground = tree->transform().position().y;
    tree->OnRain();
    world.StepFrames(150, 1.0f / 60);
    EXPECT_TRUE(tree->hasBeenRained);
    EXPECT_NEAR(tree->transform().localScale().y, game::DeadTree::kRainGrowth, 1e-3f);
    EXPECT_FLOAT_EQ(tree->transform().position().y, ground) << "it grows up from where it stands";
}

TEST_F(LevelFourRain, TheGardenShootsRiseOnceAndStayUpWhileTheRainGoesOn) {
    auto* bed = At("Garden Bed").Get<game::RainableAnimationTrigger>();
    ASSERT_NE(bed, nullptr);
    engine::Transform& shoots = At("Garden Bed/Shoots").transform();
    world.StepFrames(30, 1.0f / 60);
    EXPECT_NEAR(shoots.localScale().y, content::kShootsFlat, 1e-3f) << "flat in the dry";
    RainOn(*bed, content::kShootsRise / 2);
    const float halfway = shoots.localScale().y;
    EXPECT_GT(halfway, content::kShootsFlat + 0.1f);
    EXPECT_LT(halfway, 0.9f);
    RainOn(*bed, content::kShootsRise);
    EXPECT_NEAR(shoots.localScale().y, 1, 1e-3f);
    // The trigger heard every step of rain never sends them back down to start over.
    for (int i = 0; i < 60; ++i) {
        bed->OnRain();
        world.StepFrame(1.0f / 60);
        ASSERT_NEAR(shoots.localScale().y, 1, 1e-3f) << "frame " << i;
    }
}

TEST_F(LevelFourRain, TheLanternFallsOntoItsLedgeWithOneThud) {
    auto* lantern = At("Lantern").Get<game::Lantern>();
    ASSERT_NE(lantern, nullptr);
    ASSERT_NE(lantern->landSound, nullptr) << "the file names a registered sound";
    const float hung = lantern->transform().position().y;
    RainOn(*lantern, 2.5f);
    world.StepFrames(600, 1.0f / 60);
    EXPECT_LT(lantern->transform().position().y, hung);
    // It stops on the first frame that reaches the landing height, within that frame's fall.
    EXPECT_LE(lantern->transform().position().y, game::Lantern::kLandHeight);
    EXPECT_GT(lantern->transform().position().y, game::Lantern::kLandHeight - 0.3f);
    const float landed = lantern->transform().position().y;
    world.StepFrames(60, 1.0f / 60);
    EXPECT_FLOAT_EQ(lantern->transform().position().y, landed) << "it rests where it landed";
    const engine::SceneObject& ledge = At("Ledge");
    EXPECT_NEAR(lantern->transform().position().x, ledge.transform().position().x, 1.0f) << "over the ledge";
    EXPECT_EQ(Played("LanternLand"), 1);
}

}  // namespace
