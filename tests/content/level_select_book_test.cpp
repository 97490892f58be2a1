// The level-select book as the program runs it, headless, played with taps: a record with three
// chapters, a page turned forward and back, and the first chapter started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/level_manager.hpp"
#include "tests/content/road_play_fixture.hpp"

namespace {

class LevelSelectBook : public content_test::RoadPlay {
protected:
    void Shot(const char* name) {
        const char* dir = std::getenv("OLVEX_TEST_TMP");
        const std::filesystem::path shot = std::filesystem::path(dir ? dir : "/tmp") / name;
        std::filesystem::create_directories(shot.parent_path());
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string()));
    }
};

TEST_F(LevelSelectBook, APageTurnedWithTheArrowsAndTheFirstChapterStartedFromTheBook) {
    auto& save = game::SaveGameManager::instance().saveData;
    save.levelsUnlocked = 3;
    save.collectedPuzzlePieces = {game::PuzzlePieceID::Level2x2};
    save.collectedHeartCrystals = {game::LevelID::Level2};
    save.collectedHuelings = {game::Constants::GetHuelingFromID(game::HuelingID::Level2x1)};
    world.scenes().LoadScene("LevelSelect");
    world.StepSeconds(1.0f);
    auto* book = world.Find<game::LevelManager>();
    ASSERT_NE(book, nullptr);

    Tap("Right");
    world.StepSeconds(0.2f);
    Shot("level_select_turning.png");  // half-way through the turn
    world.StepSeconds(0.6f);
    Shot("level_select_page2.png");
    EXPECT_EQ(book->selectedPage, 2);
    EXPECT_EQ(book->book()->currentStateName(), "LevelSelect2_Page2");
    int found = 0;
    for (const auto& bead : book->currentBeads) found += bead.active ? 1 : 0;
    EXPECT_EQ(found, 3);

    Tap("Left");
    world.StepSeconds(0.6f);
    EXPECT_EQ(book->selectedPage, 1);
    Tap("Start");
    ASSERT_TRUE(StepUntilActive("Level 1", 1200)) << ActiveScene();
    EXPECT_EQ(save.lastLevel, 1);
}

}  // namespace

namespace {

TEST_F(LevelSelectBook, ANewPageFloatsAboveTheBookAndMergesIntoIt) {
    game::SaveGameManager::instance().saveData.levelsUnlocked = 3;
    game::LevelManager::justUnlocked = true;
    world.scenes().LoadScene("LevelSelect");
    world.StepSeconds(2.5f);
    Shot("level_select_descending.png");  // the camera on its way down
    world.StepSeconds(3.0f);
    Shot("level_select_merging.png");  // the new page with its ink specks, over the old last page
    world.StepSeconds(2.5f);
    auto* book = world.Find<game::LevelManager>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->selectedPage, 3);
    world.StepSeconds(0.6f);
    Shot("level_select_unlocked.png");
    game::LevelManager::justUnlocked = false;
}

}  // namespace
