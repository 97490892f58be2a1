#include "game/services/achievement_service.hpp"

#include <algorithm>

#include "engine/platform/game_services.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

namespace {
std::unique_ptr<AchievementService>& Slot() {
    static std::unique_ptr<AchievementService> service;
    return service;
}
}  // namespace

AchievementService& AchievementService::instance() {
    auto& s = Slot();
    if (!s) s = Create(engine::Platform::current().device.platform);
    return *s;
}

std::unique_ptr<AchievementService> AchievementService::Create(engine::RuntimePlatform platform) {
    if (platform == engine::RuntimePlatform::Android) return std::make_unique<AndroidAchievementService>();
    return std::make_unique<AchievementService>();
}

void AchievementService::ResetForTests() { Slot().reset(); }

void AchievementService::Initialize() {
    declinedSignIn = engine::Platform::current().preferences().GetString(kDeclinedSignInKey, "") == "1";
}

void AchievementService::EarnAchievement(GameAchievement achievement, bool save) {
    SaveGameManager& saves = SaveGameManager::instance();
    auto& earned = saves.saveData.collectedAchievements;
    if (std::find(earned.begin(), earned.end(), achievement) != earned.end()) return;
    earned.push_back(achievement);
    if (save) saves.SaveGameData();
}

void AndroidAchievementService::Initialize() {
    AchievementService::Initialize();
    auto& client = engine::Platform::current().gameServices();
    client.Initialize();
    isLoggedIn = client.isAuthenticated();
}

}  // namespace game
