#include "game/services/achievement_service.hpp"

#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/platform/game_services.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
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

void AchievementService::ResetForTests(std::unique_ptr<AchievementService> replacement) {
    Slot() = std::move(replacement);
}

AchievementService::~AchievementService() {
    if (auto* w = engine::World::current()) w->providers().Withdraw<AchievementReports>(*this);
}

void AchievementService::Initialize() {
    if (auto* w = engine::World::current()) w->providers().OfferService<AchievementReports>(*this);
    declinedSignIn = engine::Platform::current().preferences().GetString(kDeclinedSignInKey, "") == "1";
}

void AchievementService::EarnAchievement(GameAchievement achievement, bool save) {
    SaveGameManager& saves = SaveGameManager::instance();
    auto& earned = saves.saveData.collectedAchievements;
    if (std::find(earned.begin(), earned.end(), achievement) != earned.end()) return;
    earned.push_back(achievement);
    if (save) saves.SaveGameData();
}

void AchievementService::EarnAchievements(const std::vector<GameAchievement>& achievements) {
    if (!isLoggedIn) return;
    // By index over the first count: earning may add to the very list passed in.
    for (size_t i = 0, count = achievements.size(); i < count; ++i) EarnAchievement(achievements[i], true);
}

// There is no game service here to sign in to, so the player stays signed out.
void AchievementService::SignIn(const std::function<void()>& onFinished) {
    isLoggedIn = false;
    if (onFinished) onFinished();
}

void AchievementService::SignOut(const std::function<void()>& onFinished) {
    isLoggedIn = false;
    if (onFinished) onFinished();
}

void AchievementService::OpenAchievements() { engine::Log::Info("OPEN ACHIEVEMENTS"); }

void AndroidAchievementService::Initialize() {
    AchievementService::Initialize();
    auto& client = engine::Platform::current().gameServices();
    client.Initialize();
    isLoggedIn = client.isAuthenticated();
}

}  // namespace game

namespace game {

void AndroidAchievementService::SignIn(const std::function<void()>& onFinished) {
    engine::Platform::current().gameServices().Authenticate([this, onFinished](bool ok) {
        isLoggedIn = ok;
        if (!ok) RememberDecline();
        if (onFinished) onFinished();
    });
}

void AndroidAchievementService::SignOut(const std::function<void()>& onFinished) {
    engine::Platform::current().gameServices().SignOut();
    isLoggedIn = false;
    RememberDecline();
    if (onFinished) onFinished();
}

void AndroidAchievementService::OpenAchievements() {
    engine::Platform::current().gameServices().ShowAchievements();
}

void AndroidAchievementService::RememberDecline() {
    auto& preferences = engine::Platform::current().preferences();
    preferences.SetString(kDeclinedSignInKey, "1");
    preferences.Save();
}

}  // namespace game
