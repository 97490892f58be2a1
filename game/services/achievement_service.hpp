#pragma once
// AchievementService: the platform's game service for achievements. Start-up calls Initialize once;
// the Android variant connects the game-services client and signs in when it is already authenticated.
#include <memory>

#include "engine/platform/device_info.hpp"
#include "game/records/enums.hpp"

namespace game {

class AchievementService {
public:
    virtual ~AchievementService() = default;

    static AchievementService& instance();
    static std::unique_ptr<AchievementService> Create(engine::RuntimePlatform platform);
    static void ResetForTests();

    static constexpr const char* kDeclinedSignInKey = "DeclinedSignIn";

    bool isLoggedIn = false;
    bool declinedSignIn = false;

    // Reads whether the player declined signing in before.
    virtual void Initialize();
    // Adds the achievement to the progress record's earned ones once, writing the record when `save`.
    virtual void EarnAchievement(GameAchievement achievement, bool save);
};

class AndroidAchievementService : public AchievementService {
public:
    void Initialize() override;
};

}  // namespace game
