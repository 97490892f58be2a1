#include "game/startup/startup.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/rewarded_videos.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/saving/file_service.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/world_drawing.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/records/date_time.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/letterbox.hpp"
#include "game/screens/menus/ui_death_menu.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/services/achievement_service.hpp"
#include "game/services/analytics_service.hpp"
#include "game/services/local_notification_service.hpp"
#include "game/services/sharing_service.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"

namespace game {

namespace {
bool IsIPhone() { return engine::Platform::current().device.platform == engine::RuntimePlatform::IPhone; }
}  // namespace

void Startup::OnCreate() {
    if (world().FindObjectsOfType<Startup>(true).size() > 1) {
        _duplicate = true;
        world().Destroy(&sceneObject());
        return;
    }
    SetLanguage();
    WireHooks();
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

void Startup::WireHooks() {
    SaveGameManager::instance().hooks.isDLC = [] { return DLCManager::isDLC; };
    SaveGameManager::instance().hooks.isLoggedIn = [] { return AchievementService::instance().isLoggedIn; };
    SaveGameManager::instance().hooks.earnAchievements = [](const std::vector<GameAchievement>& earned) {
        AchievementService::instance().EarnAchievements(earned);
    };
    TitleScreenManager::hooks.isDLC = [] { return DLCManager::isDLC; };
    TitleScreenManager::hooks.setDLC = [](bool on) { DLCManager::isDLC = on; };
    AdaptiveDrawing::hooks.turnToCamera = [](engine::SceneObject& drawing, float xRotationOffset) {
        drawing.AddWith<Billboard>([&](Billboard& b) { b.xRotationOffset = xRotationOffset; });
    };
    PlayerHooks& player = Player::hooks;
    player.hideGameUI = [] {
        if (GameScreen::instance) GameScreen::instance->HideGameUI();
    };
    player.refreshGameUI = [] {
        if (GameScreen::instance) GameScreen::instance->RefreshGameUI();
    };
    player.showDeathMenu = [](DamageSource source) {
        if (GameScreen::instance) GameScreen::instance->ShowDeathMenu(source);
    };
    player.hardcoreRun = [] {
        return DLCManager::isDLC && SaveGameManager::instance().skarrowData.isHardCore;
    };
    player.eraseHardcoreRun = [] { SaveGameManager::instance().BackupAndClearSkarrowData(); };
    RespawnManager::hooks.keepHeartRefill = [] {
        UIHeartBar* bar = GameScreen::instance ? GameScreen::instance->heartBar.get() : nullptr;
        if (bar) bar->CarryCooldownOver();
    };
    player.firstTouch = [] {
        if (Liquids::instance) Liquids::instance->RequestBoundsUpdate(0, true);
    };
    player.preventDamage = [] { return MainCamera::instance && MainCamera::instance->preventDamage; };
    player.inCutscene = [] { return MainCamera::instance && MainCamera::instance->inCutscene; };
    player.endCutscene = [] {
        if (CutsceneController::instance) CutsceneController::instance->Reset();
        if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
    };
    Stickman::cutsceneHooks.skippingCutscene = [] {
        return MainCamera::instance && MainCamera::instance->skippingCutscene();
    };
    Stickman::cutsceneHooks.cutsceneIsActive = [] {
        return CutsceneController::instance && CutsceneController::instance->cutsceneIsActive;
    };
    GameScreen::hooks.inCutscene = [] { return MainCamera::instance && MainCamera::instance->inCutscene; };
    GameScreen::hooks.preventDrawing = [] {
        return MainCamera::instance && MainCamera::instance->preventDrawing;
    };
    GameScreen::hooks.skipCutscene = [] {
        if (MainCamera::instance) MainCamera::instance->SkipCutscene();
    };
    GameScreen::hooks.hasCamera = [] { return static_cast<bool>(MainCamera::instance); };
    WireCutsceneHooks();
    DrawingManager::cameraHooks = {
        [] {
            if (MainCamera::instance) MainCamera::instance->SetupIntro();
        },
        [](int preset) {
            if (MainCamera::instance) MainCamera::instance->SetPreset(preset);
        },
    };
    QualityManager::hooks.cameraSetup = [] { return MainCamera::instance && MainCamera::instance->setup; };
    QualityManager::hooks.setLiquidsQuality = [](QualityLevel quality) {
        if (Liquids::instance) Liquids::instance->SetGraphicsQuality(quality);
    };
    MainCamera::screenHooks = {
        [](bool handleUI) {
            if (Letterbox::instance) Letterbox::instance->Show(handleUI);
        },
        [](bool handleUI) {
            if (Letterbox::instance) Letterbox::instance->Hide(handleUI);
        },
        [] {
            if (Letterbox::instance) Letterbox::instance->FadeToBlack();
        },
        [] {
            if (Letterbox::instance) Letterbox::instance->FadeFromBlack();
        },
        [](float scale) {
            if (GameScreen::instance) GameScreen::instance->SetTimeScale(scale);
        },
        [] {
            if (GameScreen::instance) GameScreen::instance->HideSkipCutscenButton();
        },
    };
}

void Startup::WireCutsceneHooks() {
    auto& hooks = CutsceneController::hooks;
    hooks.hudExists = [] { return static_cast<bool>(GameScreen::instance); };
    hooks.showSkipButton = [](float delay) {
        if (GameScreen::instance) GameScreen::instance->ShowSkipCutscenButton(delay);
    };
    hooks.setTimeScale = [](float scale) {
        if (GameScreen::instance) GameScreen::instance->SetTimeScale(scale);
    };
    hooks.deathMenuVisible = [] {
        return GameScreen::instance && GameScreen::instance->deathMenu &&
               GameScreen::instance->deathMenu->visible;
    };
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
        localization.SetLanguage(listed ? language : std::string("English"));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error setting the language: ") + e.what());
    }
}

void Startup::SetLocalNotification() {
    auto& saveData = SaveGameManager::instance().saveData;
    if (saveData.timesOpened > 1) return;
    auto when = DateTime::UtcNow().AddMilliseconds(int64_t{kNotificationDays} * 24 * 60 * 60 * 1000);
    if (when)
        LocalNotificationService::instance().CreateNotification(
            *when, engine::Localization::Current().Get("LocalNotification"));
    saveData.timesOpened += 1;  // written with the next save
}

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

engine::Routine Startup::HeartRefillRestart() {
    float waited = 0.0f;
    auto missing = [] { return !GameScreen::instance || !GameScreen::instance->heartBar; };
    while (missing() && waited < kHeartBarWaitSeconds) {
        co_await engine::NextFrame();
        waited += time().unscaledDeltaTime();
    }
    if (missing()) co_return;
    // Run on this kept object, so the cooldown goes on when the level that shows it is replaced.
    GameScreen::instance->heartBar->StartCooldown(*this, SaveGameManager::instance().heartFillTimeProgress);
}

}  // namespace game
