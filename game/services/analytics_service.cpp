/*
 * Sends what happens in the game as named custom events with small key and value lists, and on the
 * attribution platforms measures some of them there first. Methods fetch the platform's services
 * at the time of the call, so nothing is cached between events. Measurements after start-up go
 * through MeasureGuarded, which logs a standard exception and returns, so the custom event that
 * follows is still sent.
 */
#include "game/services/analytics_service.hpp"

#include <exception>

#include "engine/object/log.hpp"
#include "engine/platform/analytics.hpp"
#include "engine/platform/attribution.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/records/drawing_data.hpp"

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
        // A platform not listed above lands here and sends custom events only; adding one to the
        // list turns on start-up, level, share and use measurements together.
        default:
            return false;
    }
}

void AnalyticsService::Initialize() {
    // With no current world the offer is skipped, while the rest of start-up still runs.
    if (auto* w = engine::World::current()) w->providers().OfferService<ProgressAnalytics>(*this);
    auto& platform = engine::Platform::current();
    if (isAttributionEnabled()) {
        auto& attribution = platform.attribution();
        attribution.Initialize(platform.Setting(kAdvertiserIdSetting, "000000"),
                               platform.Setting(kConversionKeySetting, "00000000000000000000000000000000"));
        attribution.MeasureSession();
        attribution.CheckForDeferredDeepLink(3000);
    }
    // A failure while counting yields 0 instead of an exception, so this event goes out either
    // way.
    platform.analytics().CustomEvent("gameStarted", {{"userDrawings", int64_t{GetDrawingCount()}}});
}

namespace {
// Gives an empty string when no scene is active; the mission events are then still sent, with an
// empty missionID.
std::string ActiveSceneName() {
    auto* scene = engine::world().scenes().GetActiveScene();
    return scene ? scene->name() : std::string();
}
}  // namespace

void AnalyticsService::TrackLevel() {
    engine::Platform::current().analytics().CustomEvent("missionStarted", {{"missionID", ActiveSceneName()}});
}

void AnalyticsService::TrackLevelCompleted() {
    auto& platform = engine::Platform::current();
    // Read once, so the measurement and the custom event carry the same scene name.
    std::string name = ActiveSceneName();
    if (isAttributionEnabled()) MeasureGuarded("level_achieved", name);
    platform.analytics().CustomEvent("missionCompleted", {{"missionID", name}});
}

void AnalyticsService::PencilCollected(DrawingType type) {
    engine::Platform::current().analytics().CustomEvent("collectPencil", {{"drawingType", ToString(type)}});
}

void AnalyticsService::ShareDrawing(const DrawingData& drawing) { ReportShare(drawing, "shareDrawing"); }

void AnalyticsService::ShareDrawingCommunity(const DrawingData& drawing) {
    ReportShare(drawing, "shareDrawingCommunity");
}

void AnalyticsService::MeasureGuarded(const std::string& name, const std::string& attribute1) {
    try {
        engine::Platform::current().attribution().MeasureEvent({name, attribute1});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Attribution: ") + e.what());
    }
}

void AnalyticsService::UseDrawing(const DrawingData& drawing) {
    if (isAttributionEnabled()) MeasureGuarded("useDrawing", "");
    engine::Platform::current().analytics().CustomEvent("useDrawing",
                                                        {{"drawingType", ToString(drawing.type)}});
}

// Both kinds of share use the event name "share" and differ only in `action`; the attribution
// measurement is the same for both.
void AnalyticsService::ReportShare(const DrawingData& drawing, const char* action) {
    auto& platform = engine::Platform::current();
    if (isAttributionEnabled()) MeasureGuarded("share", "");
    platform.analytics().CustomEvent(
        "share", {{"action", std::string(action)}, {"drawingType", ToString(drawing.type)}});
}

int AnalyticsService::GetDrawingCount() const {
    try {
        auto& m = SaveGameManager::instance();
        int count = 0;
        // The loop takes the address of each holder to avoid copying it, and a null holder counts
        // as zero. Three keys, no stickmen holder, two swords and two empty sets give 3 + 2 = 5.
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
