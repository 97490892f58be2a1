#pragma once
// AchievementService: the platform's game service for achievements. Start-up calls Initialize once;
// the Android variant connects the game-services client and signs in when it is already authenticated.
// The title screen signs in and out through it and opens the service's achievements screen. The base
// serves the platforms without a game service: it records what is earned, and signing in only marks
// the player signed in (no platform chooses a log-in button for it). Initialize offers the service to
// the running world, where the save manager reports earned achievements to it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/device_info.hpp"
#include "game/core/saving/progress_reports.hpp"
#include "game/records/enums.hpp"

namespace game {

class AchievementService : public AchievementReports {
public:
    AchievementService() = default;
    AchievementService(const AchievementService&) = delete;
    AchievementService& operator=(const AchievementService&) = delete;
    virtual ~AchievementService();

    static AchievementService& instance();
    static std::unique_ptr<AchievementService> Create(engine::RuntimePlatform platform);
    // Drops the service, so the next use makes the running platform's one, or puts `replacement`
    // in its place (tests of the variants no platform chooses).
    static void ResetForTests(std::unique_ptr<AchievementService> replacement = nullptr);

    static constexpr const char* kDeclinedSignInKey = "DeclinedSignIn";

    bool isLoggedIn = false;
    bool declinedSignIn = false;
    // Set by the title screen to its log-in button's Refresh; empty while there is none.
    std::function<void()> refreshButtonCallback;

    // Whether the title screen signs in by itself, and whether the player can sign out (and so has a
    // log-in button).
    virtual bool AutoLogin() const { return false; }
    virtual bool CanSignOut() const { return false; }

    // Reads whether the player declined signing in before.
    virtual void Initialize();
    // Adds the achievement to the progress record's earned ones once (logged), writing the record
    // when `save`.
    virtual void EarnAchievement(GameAchievement achievement, bool save);
    // Each of `achievements` earned again, in order, while signed in: the service hears of them all.
    void EarnAchievements(const std::vector<GameAchievement>& achievements) override;
    bool signedIn() const override { return isLoggedIn; }
    // `onFinished` runs once the attempt is over, whatever its outcome.
    virtual void SignIn(const std::function<void()>& onFinished);
    virtual void SignOut(const std::function<void()>& onFinished);
    // The game service's own achievements screen.
    virtual void OpenAchievements();
    // Forgets every earned achievement and writes the progress record.
    virtual void ClearAchievements();
};

class AndroidAchievementService : public AchievementService {
public:
    bool AutoLogin() const override { return true; }
    bool CanSignOut() const override { return true; }
    void Initialize() override;
    // Recorded at once, wherever the player is signed in, so nothing earned is lost; reported to the
    // game service (again, for one already held) while signed in.
    void EarnAchievement(GameAchievement achievement, bool save) override;
    // A failed sign-in and every sign-out are remembered as a decline, so later starts do not sign
    // in by themselves.
    void SignIn(const std::function<void()>& onFinished) override;
    void SignOut(const std::function<void()>& onFinished) override;
    void OpenAchievements() override;

    // The game service's id of `achievement`; "" for a value past the table.
    static std::string GetId(GameAchievement achievement);

private:
    void RememberDecline();
    void Report(GameAchievement achievement);
};

// The desktop store's variant; the title screen has no achievements button for it.
class SteamAchievementService : public AchievementService {};

}  // namespace game
