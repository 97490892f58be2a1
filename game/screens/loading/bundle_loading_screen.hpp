#pragma once
// BundleLoadingScreen: a loading screen for one downloaded bundle. Its address and checksum come from
// the player preferences, or from the drawing web API when those are missing or stale; the bundle is
// fetched through the bundle loader (checked by its manifest's digest, and by the checksum against
// corruption), put into the asset facade's slot, and the start-up scene is loaded.
#include <optional>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/asset_bundle_info.hpp"

namespace engine {
class BundleOperation;
class TweenScale;
class UILabel;
class UIProgressBar;
}  // namespace engine

namespace game {

class BundleLoadingScreen : public engine::Component {
public:
    static void DescribeFields(engine::Fields<BundleLoadingScreen> f);
    static void RegisterEntryPoints(engine::EntryPoints<BundleLoadingScreen> e);

    static constexpr const char* kVersion = "1.3.0";
    static constexpr const char* kVersionKey = "BUNDLE_VERSION";
    static constexpr const char* kUrlKey = "BUNDLE_URL";
    static constexpr const char* kCrcKey = "BUNDLE_CRC";
    static constexpr int kCacheVersion = 1;

    engine::Ref<engine::UIProgressBar> slider;
    engine::Ref<engine::UILabel> bigLabel;
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::TweenScale> retryButton;

    void OnStart() override;
    void TryLoad();

    // The descriptor the preferences hold for this version, or none when it is missing or stale.
    static std::optional<AssetBundleInfo> GetBundleInfo();
    static void SaveBundleInfo(const AssetBundleInfo& info);
    // An unsigned 32-bit decimal of digits only ("4294967295"; not "-1", "+5", " 5" or "4294967296").
    static std::optional<uint32_t> ParseCrc(std::string_view text);

private:
    engine::Routine LoadBundle();
    engine::Routine UpdateProgressBar(std::shared_ptr<engine::BundleOperation> download);
    void Fail(const std::string& error);
    void SetBar(float value);
    void SetLabels(const char* big, const char* small);
    engine::RoutineHandle _loading, _progress;
};

}  // namespace game
