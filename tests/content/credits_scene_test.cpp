/*
 * Loads the credits with one saved figure and checks that its ink reaches the pages of the book.
 * The fixture fills the save, loads the scene and steps one frame; the test then moves time on and
 * counts dark pixels in each page's render texture.
 */
#include "game/cinematics/credits/credits_scene.hpp"

#include <gtest/gtest.h>

#include "content/content.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/cinematics/credits/credits_controller.hpp"
#include "game/cinematics/credits/credits_stickman.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "tests/game/actors/figure_record.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct CreditsBook : ::testing::Test {
    engine::TestWorld world;
    CreditsBook() {
        // The save manager and level name are static and outlive a test, so they are cleared
        // first; the figure is saved before the scene loads, so it is there from the first frame.
        game::SaveGameManager::ResetForTests();
        game::SceneLoader::levelName.clear();
        game::SaveGameManager::instance().SaveDrawing(actors_test::FigureRecord(), 0);
        content::RegisterAll(world);
        EXPECT_TRUE(world.scenes().LoadScene("Credits"));
        world.StepFrame();
    }
    // Whether any pixel of the texture differs from its corner (the page's paper).
    static int InkedPixels(const engine::RenderTexture& texture) {
        const engine::Color32 paper = texture.GetPixel32(1, texture.height() - 2);
        int count = 0;
        for (int y = texture.height() / 4; y < texture.height() * 3 / 4; ++y)
            for (int x = 0; x < texture.width(); ++x) {
                const engine::Color32 p = texture.GetPixel32(x, y);
                // Ink must be darker than the paper by more than 60 in both red and green: with
                // paper at 240, a pixel counts below 180.
                if (p.r + 60 < paper.r && p.g + 60 < paper.g) ++count;
            }
        return count;
    }
};

TEST_F(CreditsBook, ThePlayersOwnFigureWalksOnTheFirstPageFilmedIntoTheBook) {
    world.StepSeconds(5.0f);
    auto* credits = game::CreditsController::instance.get();
    ASSERT_NE(credits, nullptr);
    engine::SceneObject* page = credits->scenes[0]->sceneObject().FindChild("Player/Stroll");
    ASSERT_NE(page, nullptr);
    auto* figure = page->Get<game::CreditsStickman>();
    ASSERT_NE(figure->body(), nullptr);
    EXPECT_FALSE(figure->body()->lines.empty());
    EXPECT_GT(InkedPixels(*credits->textures[0]), 50) << "the figure's ink on the page's picture";
    // 5 + 6 = 11 s, so the second page has started and the first has until 11.5 s.
    world.StepSeconds(6.0f);  // the second page plays at 8.5 s
    EXPECT_GT(InkedPixels(*credits->textures[1]), 50);
    EXPECT_GT(InkedPixels(*credits->textures[0]), 50) << "the first page stays until three seconds on";
    EXPECT_EQ(credits->scenes[1]->sceneObject().FindChild("Friend/Stroll"), nullptr) << "no friend saved";
}

}  // namespace
