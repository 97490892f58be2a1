/*
 * Brings up the game's services once and keeps them served across scene loads. OnCreate turns away
 * a second copy, then sets the language, starts the services, and last marks the object to outlive
 * its scene and subscribes to scene loads. From then on work arrives through engine callbacks for
 * frames, returns from the background and loaded scenes, with routines for what has to wait. Two
 * flags tie the life cycle together: _duplicate silences a rejected copy, and _subscribed lets
 * OnDestroy undo only a subscription that OnCreate made.
 */
#include "game/startup/startup.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/services/achievement_service.hpp"
#include "game/services/analytics_service.hpp"
#include "game/services/local_notification_service.hpp"
#include "game/services/sharing_service.hpp"

namespace game {

namespace {
bool IsIPhone() { return engine::Platform::current().device.platform == engine::RuntimePlatform::IPhone; }
}  // namespace

void Startup::OnCreate() {
    // The search finds this object too, so a count of 1 means it is alone and 2 means another copy
    // exists. Returning here leaves _subscribed false, so the destruction of this copy removes no
    // subscription.
    if (world().FindObjectsOfType<Startup>(true).size() > 1) {
        _duplicate = true;
        world().Destroy(&sceneObject());
        return;
    }
    SetLanguage();
    auto& platform = engine::Platform::current();
    platform.rewardedVideos().Initialize(platform.Setting(kAdvertisingKeySetting, kAdvertisingKeyDefault));
    SaveGameManager::instance().LoadFromPlayerPrefs();
    AnalyticsService::instance().Initialize();
    SharingService::instance().Initialize();
    AchievementService::instance().Initialize();
    // The phone with its own frame pacing schedules the reminder from a later scene instead.
    if (!IsIPhone()) StartRoutine(NotificationRoutine());
    world().scenes().KeepAcrossLoads(sceneObject());
    world().scenes().AddSceneLoaded({this, &Startup::OnSceneLoaded});
    _subscribed = true;
}

void Startup::OnFrame() {
    if (_duplicate) return;
    SharingService::instance().Update();
}

void Startup::OnDestroy() {
    if (_subscribed) world().scenes().RemoveSceneLoaded({this, &Startup::OnSceneLoaded});
}

void Startup::OnApplicationPause(bool paused) {
    if (paused || _duplicate) return;
    // The drawings may have changed while the game was away (a shared drawing saved from outside).
    FileService::instance().Read(SaveGameManager::drawingSaveDataKey, [](const std::string& text) {
        SaveGameManager::instance().RefreshDrawingData(text);
    });
}

void Startup::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    StartRoutine(HeartRefillRestart());
    engine::Log::Info("Level Loaded: " + std::to_string(scene.buildIndex()));
    if (IsIPhone() && scene.buildIndex() == 3) SetLocalNotification();
    AnalyticsService::instance().TrackLevel();
}

void Startup::SetLanguage() {
    // SetLanguage runs first in OnCreate, so an exception let out here would keep the services,
    // the save data and the scene subscription from being set up.
    try {
        std::string language = engine::Platform::current().device.systemLanguage;
        if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") {
            language = "English";
        }
        auto& localization = engine::Localization::Current();
        const auto& known = localization.knownLanguages();
        if (known.empty()) {
            engine::Log::Warning("Language file not loaded!");
            return;
        }
        bool listed = std::find(known.begin(), known.end(), language) != known.end();
        // A device set to "French" gets French if the list has it; a language outside the list
        // falls back to English.
        localization.SetLanguage(listed ? language : std::string("English"));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error setting the language: ") + e.what());
    }
}

void Startup::SetLocalNotification() {
    auto& saveData = SaveGameManager::instance().saveData;
    if (saveData.timesOpened > 1) return;
    // The 64-bit first factor makes the whole product 64-bit. Seven days give 604,800,000 ms,
    // which an int would hold, but 25 days would already overflow 32 bits.
    auto when = DateTime::LocalNow().AddMilliseconds(int64_t{kNotificationDays} * 24 * 60 * 60 * 1000);
    // Without a resulting date no notification is created, yet the start is still counted below.
    if (when)
        LocalNotificationService::instance().CreateNotification(
            *when, DateTimeKind::Local, engine::Localization::Current().Get("LocalNotification"));
    saveData.timesOpened += 1;  // written with the next save
}

// Polls once a frame until both load flags are set, because SetLocalNotification decides by
// saveData.timesOpened and then raises it, so the count has to come from the loaded save.
engine::Routine Startup::NotificationRoutine() {
    auto loaded = [] {
        auto& m = SaveGameManager::instance();
        return m.triedToLoadDrawingData && m.triedToLoadSaveData;
    };
    while (!loaded()) co_await engine::NextFrame();
    try {
        SetLocalNotification();
    } catch (const std::exception& e) {
        // The start is then not counted in this run, so the next run tries again.
        engine::Log::Error(std::string("Notification: ") + e.what());
    }
}

// Runs after each scene load and waits for the heart bar, which may turn up some frames later. A
// scene without one costs only the polling, up to kHeartBarWaitSeconds.
engine::Routine Startup::HeartRefillRestart() {
    float waited = 0.0f;
    auto missing = [] { return !GameScreen::instance || !GameScreen::instance->heartBar; };
    while (missing() && waited < kHeartBarWaitSeconds) {
        co_await engine::NextFrame();
        // Unscaled time lets the limit run out even while game time is slowed or stopped.
        waited += time().unscaledDeltaTime();
    }
    // The loop also ends on the time limit, so the bar is checked again before use.
    if (missing()) co_return;
    // Run on this kept object, so the cooldown goes on when the level that shows it is replaced.
    GameScreen::instance->heartBar->StartCooldown(*this, SaveGameManager::instance().heartFillTimeProgress);
}

}  // namespace game
