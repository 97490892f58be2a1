#pragma once
// What the save manager reports to the platform services above it. Each service offers itself to
// the world when it is initialised; with none there, nothing is reported.
#include <vector>

#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace game {

// The game service's achievements.
class AchievementReports {
public:
    virtual bool signedIn() const = 0;
    virtual void EarnAchievements(const std::vector<GameAchievement>& achievements) = 0;

protected:
    ~AchievementReports() = default;
};

// The analytics events of progress.
class ProgressAnalytics {
public:
    virtual void PencilCollected(DrawingType type) = 0;

protected:
    ~ProgressAnalytics() = default;
};

}  // namespace game
