// The sketchbook as the content builds it over the in-level screen: its pages with previews and
// names, the tabs, the delete question and the tutorial, each written as a picture to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.hpp"
#include "content/scenes/level_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"
#include "game/screens/ui_sketchbook.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DrawingType;

struct SketchbookScreen : ::testing::Test {
    engine::TestWorld world;
    engine::Graphics& graphics = world.system<engine::Graphics>();

    SketchbookScreen() {
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
        graphics.SetScreenSize(1280, 720);
        graphics.SetCaptureScreen(true);
        auto& saves = game::SaveGameManager::instance();
        for (int slot = 0; slot < 3; ++slot) {
            game::DrawingData figure = content::FigureRecord();
            figure.name = "Figure " + std::to_string(slot + 1);
            saves.SaveDrawing(figure, static_cast<int16_t>(slot));
        }
        saves.saveData.selectedStickman = 1;
        saves.saveData.levelsUnlocked = 3;
        world.scenes().LoadScene("GameScreen");
        world.StepFrames(3);
    }
    ~SketchbookScreen() override {
        game::GameScreen::hooks = {};
        game::SaveGameManager::ResetForTests();
    }

    game::UISketchbook& Book() { return *game::UISketchbook::instance; }

    void Shoot(const char* name) {
        const char* dir = std::getenv("OLVEX_TEST_TMP");
        const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / name;
        std::filesystem::create_directories(shot.parent_path());
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));
    }

    engine::SceneObject& Object(const char* name) {
        // Switched-off objects too: every part of the book carries a widget.
        for (auto* widget : world.FindObjectsOfType<engine::UIWidget>(true))
            if (widget->sceneObject().name == name) return widget->sceneObject();
        ADD_FAILURE() << name;
        return Book().sceneObject();
    }
};

TEST_F(SketchbookScreen, ThePagesShowTheDrawingsTheirNamesAndTheSelection) {
    ASSERT_TRUE(game::UISketchbook::instance);
    EXPECT_TRUE(Book().hidden());  // out of view until opened
    game::GameScreen::instance->ShowSketchbook(0);
    world.StepSeconds(0.6f);
    ASSERT_TRUE(Book().visible());
    auto entries = Book().GetComponentsInChildren<game::UISketchBookEntry>(true);
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0]->drawingName->text, "Figure 1");
    EXPECT_FALSE(entries[0]->preview()->lines.empty());
    EXPECT_TRUE(entries[1]->selected->sceneObject().activeSelf());
    EXPECT_TRUE(entries[3]->newLabel->sceneObject().activeSelf());
    EXPECT_FALSE(Object("SketchbookPrevious").activeSelf());
    EXPECT_FALSE(Object("SketchbookNext").activeSelf());
    EXPECT_FALSE(Object("SwordTab").activeSelf());  // no sword and no sword pencil yet
    Shoot("sketchbook_page.png");

    Book().ShowDeleteConfirm();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(Object("ConfirmDelete").activeSelf());
    EXPECT_TRUE(Object("SketchbookDimmer").activeSelf());
    Shoot("sketchbook_delete.png");
    Object("DeleteNo").Get<engine::UIButton>()->onClick.Invoke();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(Object("ConfirmDelete").activeSelf());
}

}  // namespace
