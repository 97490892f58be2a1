#include "engine/platform/game_services.hpp"

#include "engine/object/log.hpp"

namespace engine {

void DesktopGameServices::Authenticate(std::function<void(bool)> onResult) {
    _signedIn = true;
    if (onResult) onResult(true);
}

void DesktopGameServices::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> onResult) {
    bool ok = _signedIn && !achievementId.empty();
    if (ok) _progress[achievementId] = std::max(_progress[achievementId], percent);
    if (onResult) onResult(ok);
}

void DesktopGameServices::ShowAchievements() {
    Log::Info("Game services: achievements screen (" + std::to_string(_progress.size()) + " reported)");
}

}  // namespace engine
