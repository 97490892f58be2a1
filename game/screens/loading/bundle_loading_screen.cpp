/*
 * Fetches one bundle and hands it to the start-up scene, with a bar showing how far it has got.
 * OnStart and TryLoad both run LoadBundle, which takes the descriptor from the preferences or else
 * from the web API, then waits for the download while UpdateProgressBar moves the bar beside it.
 * Either failure ends in Fail, which brings up the retry button.
 */
#include "game/screens/loading/bundle_loading_screen.hpp"

#include <algorithm>
#include <charconv>

#include "engine/anim/tween_scale.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/assets/olvex2_asset_bundle_manager.hpp"
#include "game/services/http_client.hpp"

namespace game {

namespace {
// Changes the bytes a to z only ('a' is 97, and 97 - 32 is 'A'), so the bytes of a multi-byte
// UTF-8 letter pass through whole and accented letters keep their case.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : char(c); });
    return text;
}
}  // namespace

std::optional<uint32_t> BundleLoadingScreen::ParseCrc(std::string_view text) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Ten digits at most reach this point, and 9999999999 fits easily in 64 bits, so the parse
    // cannot overflow and the range test below sees the true value: 4294967296 is refused,
    // 4294967295 kept.
    uint64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > UINT32_MAX) return std::nullopt;
    return uint32_t(value);
}

std::optional<AssetBundleInfo> BundleLoadingScreen::GetBundleInfo() {
    // The version is compared first, so raising kVersion makes every descriptor saved before it
    // count as stale.
    if (engine::PlayerPrefs::GetString(kVersionKey) != kVersion) return std::nullopt;
    const std::string url = engine::PlayerPrefs::GetString(kUrlKey);
    auto crc = ParseCrc(engine::PlayerPrefs::GetString(kCrcKey));
    if (url.empty() || !crc) return std::nullopt;
    AssetBundleInfo info;
    info.url = url;
    info.crc = *crc;
    return info;
}

void BundleLoadingScreen::SaveBundleInfo(const AssetBundleInfo& info) {
    engine::PlayerPrefs::SetString(kVersionKey, kVersion);
    // A descriptor without an address is stored as an empty string, which GetBundleInfo reads back
    // as none.
    engine::PlayerPrefs::SetString(kUrlKey, info.url.value_or(""));
    engine::PlayerPrefs::SetString(kCrcKey, std::to_string(info.crc));
    engine::PlayerPrefs::Save();
}

void BundleLoadingScreen::OnStart() {
    if (auto* button = retryButton.get()) {
        if (auto* text = button->sceneObject().GetInChildren<engine::UILabel>(true))
            text->text = Upper(text->text);
    }
    _loading = StartRoutine(LoadBundle());
}

void BundleLoadingScreen::TryLoad() {
    // Ends an attempt still under way, so that two never drive the bar and labels together.
    if (IsRunning(_loading)) StopRoutine(_loading);
    _loading = StartRoutine(LoadBundle());
}

void BundleLoadingScreen::SetBar(float value) {
    if (auto* bar = slider.get()) {
        bar->SetValue(value);
        bar->ForceUpdate();
    }
}

void BundleLoadingScreen::SetLabels(const char* big, const char* small) {
    auto& texts = engine::Localization::Of(world());
    if (auto* l = bigLabel.get()) l->text = Upper(texts.Get(big));
    if (auto* l = label.get()) l->text = Upper(texts.Get(small));
}

void BundleLoadingScreen::Fail(const std::string& error) {
    SetLabels("Sorry", "SomethingWentWrong");
    engine::Log::Error(error);
    if (auto* button = retryButton.get()) {
        // LoadBundle hides the button at the start of each attempt. It is shown again here and its
        // tween rewound, so the animation plays from its beginning after a repeated failure too.
        button->sceneObject().SetActive(true);
        button->ResetToBeginning();
        button->PlayForward();
    }
}

engine::Routine BundleLoadingScreen::LoadBundle() {
    if (auto* button = retryButton.get()) button->sceneObject().SetActive(false);
    SetLabels("Loading", "Downloading");
    // Holds the bar at its start for about a second of unscaled time, which runs on whatever the
    // game's time scale. With frames of 0.25 s the timer goes 0.25, 0.5, 0.75, 1.0 and the loop
    // ends.
    float timer = time().unscaledDeltaTime();
    SetBar(0.01f);
    co_await engine::NextFrame();
    while (timer < 1.0f) {
        timer += time().unscaledDeltaTime();
        SetBar(0.01f);
        co_await engine::NextFrame();
    }

    std::optional<AssetBundleInfo> info = GetBundleInfo();
    if (!info) {
        auto task = HttpClient::FromSettings().GetBundle(kVersion);
        while (!task->isCompleted()) co_await engine::NextFrame();
        if (!task->isSuccessful()) {
            Fail(task->exception());
            co_return;
        }
        info = task->Result();
        SaveBundleInfo(*info);
    }

    auto download =
        engine::BundleLoader::Of(world()).DownloadBundle(info->url.value_or(""), kCacheVersion, info->crc);
    // One bar follower at a time, however often the player retries.
    if (IsRunning(_progress)) StopRoutine(_progress);
    _progress = StartRoutine(UpdateProgressBar(download));
    co_await engine::Wait(download);

    if (download->error().empty() && download->bundle()) {
        SetBar(1.0f);
        // The slot is filled before the scene load is requested, so the bundle is in place when
        // the start-up scene comes up.
        Olvex2AssetBundleManager::downloadedAssetBundle = download->bundle();
        world().scenes().LoadScene("StartUp", engine::LoadSceneMode::Single);
        co_return;
    }
    // The descriptor led to no good bundle: the next try asks the web API again.
    for (const char* key : {kVersionKey, kUrlKey, kCrcKey}) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
    Fail(download->error());
}

// Takes the operation by value, so the suspended routine keeps its own share of it. The bar is
// left at the last value shown; LoadBundle sets it to 1 once the bundle proves good.
engine::Routine BundleLoadingScreen::UpdateProgressBar(std::shared_ptr<engine::BundleOperation> download) {
    // Ends with the download, whether it got to 1 or failed short of it.
    while (!download->isDone() && download->progress() < 1.0f) {
        SetBar(download->progress());
        co_await engine::NextFrame();
    }
}

void BundleLoadingScreen::DescribeFields(engine::Fields<BundleLoadingScreen> f) {
    f.add("slider", &BundleLoadingScreen::slider);
    f.add("bigLabel", &BundleLoadingScreen::bigLabel);
    f.add("label", &BundleLoadingScreen::label);
    f.add("retryButton", &BundleLoadingScreen::retryButton);
}

void BundleLoadingScreen::RegisterEntryPoints(engine::EntryPoints<BundleLoadingScreen> e) {
    e.add("TryLoad", &BundleLoadingScreen::TryLoad);
}

}  // namespace game
