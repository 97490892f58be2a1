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
    // The save manager holds each value once: one already earned is neither logged nor saved again.
    SaveGameManager::instance().EarnAchievement(achievement, save);
}

void AchievementService::EarnAchievements(const std::vector<GameAchievement>& achievements) {
    if (!isLoggedIn) return;
    // By index over the first count: earning may add to the very list passed in.
    for (size_t i = 0, count = achievements.size(); i < count; ++i) EarnAchievement(achievements[i], true);
}

void AchievementService::SignIn(const std::function<void()>& onFinished) {
    isLoggedIn = true;
    if (onFinished) onFinished();
}

void AchievementService::SignOut(const std::function<void()>& onFinished) {
    isLoggedIn = false;
    if (onFinished) onFinished();
}

void AchievementService::OpenAchievements() { engine::Log::Info("OPEN ACHIEVEMENTS"); }

void AchievementService::ClearAchievements() {
    SaveGameManager& saves = SaveGameManager::instance();
    saves.saveData.collectedAchievements.clear();
    saves.SaveGameData();
}

void AndroidAchievementService::Initialize() {
    AchievementService::Initialize();
    auto& client = engine::Platform::current().gameServices();
    client.Initialize();
    isLoggedIn = client.isAuthenticated();
}

}  // namespace game

namespace game {

namespace {
// The ids the game service gave the achievements, indexed by value.
constexpr std::array<const char*, 20> kAchievementIds{
    "CgkIqv3r8pEYEAIQAQ", "CgkIqv3r8pEYEAIQAg", "CgkIqv3r8pEYEAIQAw", "CgkIqv3r8pEYEAIQBA",
    "CgkIqv3r8pEYEAIQBQ", "CgkIqv3r8pEYEAIQBg", "CgkIqv3r8pEYEAIQBw", "CgkIqv3r8pEYEAIQCA",
    "CgkIqv3r8pEYEAIQCQ", "CgkIqv3r8pEYEAIQCg", "CgkIqv3r8pEYEAIQCw", "CgkIqv3r8pEYEAIQDA",
    "CgkIqv3r8pEYEAIQDQ", "CgkIqv3r8pEYEAIQDg", "CgkIqv3r8pEYEAIQDw", "CgkIqv3r8pEYEAIQEA",
    "CgkIqv3r8pEYEAIQEQ", "CgkIqv3r8pEYEAIQEg", "CgkIqv3r8pEYEAIQEw", "CgkIqv3r8pEYEAIQFA",
};
}  // namespace

std::string AndroidAchievementService::GetId(GameAchievement achievement) {
    auto index = static_cast<size_t>(achievement);
    if (static_cast<int32_t>(achievement) < 0 || index >= kAchievementIds.size()) return "";
    return kAchievementIds[index];
}

void AndroidAchievementService::EarnAchievement(GameAchievement achievement, bool save) {
    // Recorded before any report: a player signed out, or a report that fails, must not lose what a
    // one-time event (a boss's death) earned. The next sign-in reports every held value.
    AchievementService::EarnAchievement(achievement, save);
    if (isLoggedIn) Report(achievement);
}

void AndroidAchievementService::Report(GameAchievement achievement) {
    const std::string id = GetId(achievement);
    if (id.empty()) return;
    engine::Platform::current().gameServices().ReportProgress(id, 100.0, [achievement](bool ok) {
        if (!ok) engine::Log::Warning("Achievement report failed: " + ToString(achievement));
    });
}

void AndroidAchievementService::SignIn(const std::function<void()>& onFinished) {
    engine::Platform::current().gameServices().Authenticate([this, onFinished](bool ok) {
        isLoggedIn = ok;
        if (ok) {
            // What was earned while signed out, or whose report failed, reaches the service now.
            // A copy: reporting must not walk a list that earning could change.
            const auto held = SaveGameManager::instance().saveData.collectedAchievements;
            for (GameAchievement achievement : held) Report(achievement);
        } else {
            RememberDecline();
        }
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
