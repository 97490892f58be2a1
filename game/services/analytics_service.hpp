#pragma once
// AnalyticsService: reports what players do to the engine's analytics and, on the phone and store
// platforms, to the attribution package (which also hands over the link that installed the game).
// Initialize offers it to the running world, where the save manager reports collected pencils.
#include <string>

#include "game/core/saving/progress_reports.hpp"

namespace game {

struct DrawingData;

class AnalyticsService : public ProgressAnalytics {
public:
    static AnalyticsService& instance();

    // The platforms that carry the attribution package.
    static bool isAttributionEnabled();

    // Once at start-up, after the save data is read: the attribution package starts and looks for a
    // deferred link, then "gameStarted" reports how many drawings the player has saved.
    void Initialize();
    // "missionStarted" for the scene active now.
    void TrackLevel();
    // "missionCompleted" for the scene active now (not the one the caller is about to load); the
    // attribution platforms also measure "level_achieved" with the scene's name.
    void TrackLevelCompleted();
    // "share" with the action and the drawing's kind, after the attribution package's "share".
    void ShareDrawing(const DrawingData& drawing);
    void ShareDrawingCommunity(const DrawingData& drawing);
    // "useDrawing" with the kind of a received drawing the player was offered.
    void UseDrawing(const DrawingData& drawing);
    // "collectPencil" with the pencil's kind.
    void PencilCollected(DrawingType type) override;

    static constexpr const char* kAdvertiserIdSetting = "attribution.advertiser-id";
    static constexpr const char* kConversionKeySetting = "attribution.conversion-key";

private:
    int GetDrawingCount() const;
    void ReportShare(const DrawingData& drawing, const char* action);
    // The attribution package's failure is logged and must not lose the custom event after it.
    static void MeasureGuarded(const std::string& name, const std::string& attribute1);
};

}  // namespace game
