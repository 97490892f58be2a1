#include "game/services/analytics_service.hpp"

#include <exception>

#include "engine/object/log.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

AnalyticsService& AnalyticsService::instance() {
    static AnalyticsService service;  // no state of its own, so one for the whole process is enough
    return service;
}

bool AnalyticsService::isAttributionEnabled() {
    using P = engine::RuntimePlatform;
    switch (engine::Platform::current().device.platform) {
        case P::IPhone:
        case P::Android:
        case P::WindowsStoreX86:
        case P::WindowsStoreX64:
        case P::WindowsStoreARM:
        case P::WindowsPhone:
            return true;
        default:
            return false;
    }
}

void AnalyticsService::Initialize() {
    auto& platform = engine::Platform::current();
    if (isAttributionEnabled()) {
        auto& attribution = platform.attribution();
        attribution.Initialize(platform.Setting(kAdvertiserIdSetting, "000000"),
                               platform.Setting(kConversionKeySetting, "00000000000000000000000000000000"));
        attribution.MeasureSession();
        attribution.CheckForDeferredDeepLink(3000);
    }
    platform.analytics().CustomEvent("gameStarted", {{"userDrawings", int64_t{GetDrawingCount()}}});
}

void AnalyticsService::TrackLevel() {
    std::string name;
    if (auto* scene = engine::world().scenes().GetActiveScene()) name = scene->name();
    engine::Platform::current().analytics().CustomEvent("missionStarted", {{"missionID", name}});
}

int AnalyticsService::GetDrawingCount() const {
    try {
        auto& m = SaveGameManager::instance();
        int count = 0;
        for (auto* set : {&m.keys(), &m.stickmen(), &m.swords(), &m.pickaxes(), &m.friends()}) {
            if (*set) count += static_cast<int>((*set)->size());
        }
        return count;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error Getting Drawing Count: ") + e.what());
        return 0;
    }
}

}  // namespace game
