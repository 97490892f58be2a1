#include "game/screens/ui_save_notice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/content.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/saving/android_file_service.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "tests/support/test_world.hpp"

namespace {

class UISaveNoticeTest : public ::testing::Test {
protected:
    engine::TestWorld world;

    UISaveNoticeTest() {
        game::FileService::ResetForTests();
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
    }
    ~UISaveNoticeTest() override {
        game::SaveGameManager::ResetForTests();
        game::FileService::ResetForTests();
    }

    // The notice of the start-up scene, as the program has it.
    game::UISaveNotice& StartUp() {
        world.scenes().LoadScene("StartUp");
        world.StepFrame();
        auto notices = world.FindObjectsOfType<game::UISaveNotice>(true);
        EXPECT_EQ(notices.size(), 1u);
        return *notices.front();
    }
    std::string Text(const char* key) { return engine::Localization::Of(world).Get(key); }
};

// Each kind is told once a run, one after the other, for a few real seconds, also while play is
// stopped, and in whatever scene comes next.
TEST_F(UISaveNoticeTest, EachKindIsToldOnceInTurnAcrossScenes) {
    namespace fs = std::filesystem;
    engine::Platform::current().device.platform = engine::RuntimePlatform::Android;
    const fs::path folder =
        engine::Platform::current().files().dataFolder() / game::AndroidFileService::kBundleIdentifier;
    fs::create_directories(folder);
    std::ofstream(folder / "saveData") << "{\"lastLevel\":3,";  // cut short
    // The start-up load finds the damaged text and says so at once.
    game::UISaveNotice& notice = StartUp();
    ASSERT_TRUE(notice.panel && notice.label);
    EXPECT_TRUE(notice.panel->activeSelf());
    EXPECT_EQ(notice.label->text, Text("DamagedSaveNotice"));
    EXPECT_NE(notice.label->text, "DamagedSaveNotice");  // the table has the text

    world.time().timeScale = 0;  // a menu is up
    game::SaveGameManager& m = game::SaveGameManager::instance();
    EXPECT_TRUE(m.SaveGameData());  // keeps the damaged text aside, and says nothing new on screen
    // Then a file where the saves folder belongs: every save fails, and is told once.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way";
    EXPECT_FALSE(m.SaveDrawingData());
    EXPECT_FALSE(m.SaveGameData());
    world.StepFrame();
    EXPECT_EQ(notice.label->text, Text("DamagedSaveNotice"));

    world.scenes().LoadScene("TitleScreen");
    world.StepSeconds(2.0f);
    ASSERT_EQ(world.FindObjectsOfType<game::UISaveNotice>(true).size(), 1u);  // kept across the load
    EXPECT_EQ(notice.label->text, Text("DamagedSaveNotice"));
    world.StepSeconds(2.5f);
    EXPECT_TRUE(notice.panel->activeSelf());
    EXPECT_EQ(notice.label->text, Text("SaveFailedNotice"));
    world.StepSeconds(4.5f);
    EXPECT_FALSE(notice.panel->activeSelf());
    EXPECT_FALSE(m.SaveGameData());
    world.StepSeconds(1.0f);
    EXPECT_FALSE(notice.panel->activeSelf());
}

}  // namespace
