#pragma once
// A headless world for the start-up road and scene loading: a fresh data folder, recording fakes of
// the phone's services, fresh save and service singletons, and the English texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/components/book_assets.hpp"
#include "content/content_files.hpp"
#include "content/templates/speech_bubble_template.hpp"
#include "content/texts/english.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/services/achievement_service.hpp"
#include "game/services/local_notification_service.hpp"
#include "game/services/sharing_service.hpp"
#include "tests/support/test_world.hpp"

namespace game {

// Fresh save and service singletons, and no load waiting.
inline void ResetRoadServices() {
    FileService::ResetForTests();
    SaveGameManager::ResetForTests();
    LocalNotificationService::ResetForTests();
    AchievementService::ResetForTests();
    SharingService::instance().ResetForTests();
    SceneLoader::levelName.clear();
}

class RoadFixture : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::Platform& platform = engine::Platform::current();
    // After the data folder: moving to a folder makes the services afresh.
    std::unique_ptr<engine::FakePlatform> fakesOwner = [this] {
        platform.UseTemporaryDataFolder();
        return std::make_unique<engine::FakePlatform>(world);
    }();
    engine::FakePlatform& fakes = *fakesOwner;

    RoadFixture() {
        ResetServices();
        content::RegisterEnglish(world);
    }
    ~RoadFixture() override { ResetServices(); }

    static void ResetServices() { ResetRoadServices(); }

    // The road's scenes as the game has them: files read through the component registry (the intro's
    // figure carries the speech bubble's template; the level-select book and the credits name their
    // controllers, materials, sounds and filmed pages by path).
    void RegisterRoad() {
        content::RegisterComponents(world.components());
        content::RegisterSpeechBubbleTemplate(world);
        content::RegisterBookAssets(world);
        content::RegisterContentFiles(world);
    }

    std::string ActiveScene() {
        auto* s = world.scenes().GetActiveScene();
        return s ? s->name() : std::string();
    }

    // Frames until the active scene is `name`, at most `maxFrames`; whether it got there.
    bool StepUntilActive(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && ActiveScene() != name; ++i) world.StepFrame();
        return ActiveScene() == name;
    }
};

}  // namespace game
