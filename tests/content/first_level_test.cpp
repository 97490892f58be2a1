// The road as the program runs it, headless, from an empty save: the first figure drawn in the intro
// (named, and its friend drawn and named after it) walks where the player taps, out to the first
// level; there it picks up the pickaxe's pencil, a pickaxe is drawn and, once the sketchbook it lands
// in is closed, goes into the hand, and the tool bar's button puts it away and takes it again; a tap
// on a rock walks the figure to it, and it chops the rock until the rock crumbles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/content.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_widget.hpp"
#include "game/actors/player.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/world/rocks/choppable_rock.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

class FirstLevel : public content_test::RoadPlay {
protected:
    game::Player& ThePlayer() { return *game::Player::instance; }
};

TEST_F(FirstLevel, ADrawnFigureWalksOutOfTheIntroAndChopsARockWithADrawnPickaxe) {
    world.scenes().LoadScene("StartUp");
    ASSERT_TRUE(StepUntilActive("Intro", 1200)) << ActiveScene();
    world.StepSeconds(1.5f);  // the in-level screen loads beside it and the canvas panel slides in
    DrawFigure();
    world.StepSeconds(0.6f);  // the Done/Undo bar slides in after the last stroke
    Tap("Done");
    ASSERT_TRUE(game::Player::instance);
    ASSERT_NE(ThePlayer().stickman(), nullptr);  // the figure just drawn is the player's body
    NameItAndDrawTheFriend();
    game::SaveGameManager& save = game::SaveGameManager::instance();
    ASSERT_TRUE(save.friends() && save.friends()->Contains(0));
    EXPECT_TRUE(save.saveData.introComplete);
    world.StepSeconds(1);

    // The figure walks where the ground is tapped, on to the way out of the intro.
    const float startX = ThePlayer().transform().position().x;
    TapWorld({startX + 8, 0, 6});
    world.StepSeconds(2);
    EXPECT_GT(ThePlayer().transform().position().x, startX + 5);
    for (int i = 0; i < 6 && ActiveScene() == "Intro"; ++i) {
        TapWorld({ThePlayer().transform().position().x + 8, 0, 6});
        world.StepSeconds(2);
    }
    ASSERT_TRUE(StepUntilActive("Level 1", 1200)) << ActiveScene();
    world.StepSeconds(1.5f);
    ASSERT_TRUE(game::Player::instance);
    ASSERT_NE(ThePlayer().stickman(), nullptr);  // the saved figure is put on in the level
    world.StepSeconds(1.5f);                     // it lands on the ground

    // The figure walks over the pickaxe's pencil; once it is picked up the canvas opens for a pickaxe,
    // and Done puts the pickaxe in the hand.
    engine::Ref<engine::SceneObject> pencil = world.Find("Pickaxe Pencil");
    ASSERT_TRUE(pencil);
    TapWorld({pencil->transform().position().x + 2, 0, 6});
    world.StepSeconds(4.5f);  // the walk, the pick-up and the canvas sliding in
    EXPECT_FALSE(pencil);
    ASSERT_TRUE(game::DrawingManager::instance);
    ASSERT_NE(game::DrawingManager::instance->currentDrawing, nullptr);
    EXPECT_EQ(game::DrawingManager::instance->currentDrawing->drawingType, game::DrawingType::Pickaxe);
    EXPECT_EQ(world.Find("PickaxeButton"), nullptr);  // the bar is away while the canvas is up
    Line(0, -2, 0, 2);
    Line(-1.6f, 1.4f, 1.6f, 1.4f);
    world.StepSeconds(0.6f);
    Tap("Done");
    for (int i = 0; i < 3 && world.Find("NameDone") && world.Find("NameDone")->activeInHierarchy(); ++i) {
        world.StepSeconds(0.5f);
        if (!world.Find("NameDone")) break;  // the naming drop-down has slid away
        Tap("NameDone");
    }
    world.StepSeconds(0.5f);
    // The finished pickaxe waits in the sketchbook; Done there puts it in the hand.
    ASSERT_TRUE(world.Find("SketchbookDone"));
    Tap("SketchbookDone");
    world.StepSeconds(0.5f);
    ASSERT_TRUE(ThePlayer().activeTool);
    EXPECT_EQ(ThePlayer().activeTool->toolType(), game::ToolType::Pickaxe);

    // The bar's pickaxe button, red while the pickaxe is held, puts it away and takes it again.
    engine::SceneObject* button = world.Find("PickaxeButton");
    ASSERT_NE(button, nullptr);
    auto* face = button->Get<engine::UIButton>();
    EXPECT_EQ(face->normalSprite, "ui_button_circle_red");
    Tap("PickaxeButton");
    EXPECT_FALSE(ThePlayer().activeTool);
    EXPECT_EQ(face->normalSprite, "ui_button_circle_tan");
    Tap("PickaxeButton");
    ASSERT_TRUE(ThePlayer().activeTool);
    EXPECT_EQ(face->normalSprite, "ui_button_circle_red");

    // A tap on the rock: the figure walks to it and chops it until it crumbles.
    auto* rockObject = world.Find("Rock");
    ASSERT_NE(rockObject, nullptr);
    auto* rock = rockObject->Get<game::ChoppableRock>();
    ASSERT_NE(rock, nullptr);
    TapWorld(rock->transform().position() + engine::Vector3(0, 1.6f, 0));
    EXPECT_EQ(ThePlayer().interactTarget(), rock);
    // Each tap is one swing; the hit lands at the swing's action frame.
    world.StepSeconds(1.5f);
    EXPECT_LT(rock->hp(), 6);
    for (int i = 0; i < 12 && !rock->dead; ++i) {
        TapWorld(rock->transform().position() + engine::Vector3(0, 1.6f, 0));
        world.StepSeconds(1);
    }
    EXPECT_TRUE(rock->dead);
    EXPECT_LT(std::abs(ThePlayer().transform().position().x - rock->transform().position().x), 6);
    world.StepSeconds(1);

    const char* dir = std::getenv("OLVEX_TEST_TMP");
    const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / "first_level_rock.png";
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));
}

}  // namespace
