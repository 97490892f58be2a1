// The first level's hole: a figure that walks into it falls in and dies, the death menu shows the cause
// and the figure dying, and its Continue brings it back above the last checkpoint it passed, standing
// on the ground again.
#include <gtest/gtest.h>

#include "content/scenes/level_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "game/startup/startup.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

using engine::Vector3;

class FallHole : public content_test::RoadPlay {
protected:
    game::Player& ThePlayer() { return *game::Player::instance; }
    FallHole() { graphics.SetCaptureScreen(false); }  // no pictures are looked at here

    // Steps until `done` holds, at most `seconds`; whether it did.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += 0.02f) world.StepFrame();
        return done();
    }
};

TEST_F(FallHole, AFigureThatWalksIntoTheHoleDiesAndComesBackAtTheCheckpointItPassed) {
    OpenLevelOne();
    ASSERT_TRUE(StepUntil([] { return game::Player::instance && game::Player::instance->stickman(); }, 3));
    world.StepSeconds(1.5f);  // it lands on the ground

    // Put down just before the flag by the far rock, it walks past the flag and on over the hole.
    ThePlayer().transform().SetPosition({32, 5, 6});
    world.StepSeconds(1);
    TapWorld({58, 0, 6});  // on the ground beyond the hole, where the screen shows it
    ASSERT_TRUE(StepUntil([&] { return ThePlayer().isDead; }, 8)) << ThePlayer().transform().position().x;
    EXPECT_GT(ThePlayer().transform().position().x, 44);
    EXPECT_LT(ThePlayer().transform().position().x, 56);
    ASSERT_TRUE(game::RespawnManager::instance);
    game::Checkpoint* flag = game::RespawnManager::instance->activeCheckpoint.get();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->transform().position().x, 36);

    // Dead, it drops through the hole out of sight until the menu continues.
    world.StepSeconds(1);
    EXPECT_TRUE(ThePlayer().isDead);
    EXPECT_LT(ThePlayer().transform().position().y, -10);
    EXPECT_FALSE(ThePlayer().capsuleCollider->enabled());

    // The death menu: the cause, the player's own figure dying, and Continue.
    ASSERT_TRUE(StepUntil([] { return game::GameScreen::instance->deathMenu->visible; }, 6));
    game::UIDeathMenu& menu = *game::GameScreen::instance->deathMenu;
    EXPECT_EQ(menu.deathMessage->text, "YOU WERE BEATEN!");
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    auto* preview = menu.GetComponentInChildren<game::UIDrawing>();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->lines.empty());
    for (const auto& line : preview->lines) EXPECT_TRUE(line->loopDeath);
    world.StepSeconds(1);  // the menu has slid in, and stays while time stands still
    EXPECT_TRUE(ThePlayer().isDead);
    Tap("Continue");
    ASSERT_TRUE(StepUntil([&] { return !ThePlayer().isDead; }, 2));
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu.visible);
    EXPECT_FALSE(menu.sceneObject().activeSelf());
    EXPECT_NEAR(ThePlayer().transform().position().x, 36, 0.01f);
    EXPECT_EQ(ThePlayer().health, 3);
    EXPECT_TRUE(ThePlayer().capsuleCollider->enabled());
    world.StepSeconds(2);
    EXPECT_FALSE(ThePlayer().isDead);
    EXPECT_NEAR(ThePlayer().transform().position().x, 36, 1);
    EXPECT_GT(ThePlayer().transform().position().y, -1);
    EXPECT_LT(ThePlayer().transform().position().y, 6);
}

}  // namespace
