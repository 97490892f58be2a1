/*
 * Runs the expansion's loading screen as one routine that feeds a single progress bar. LoadBundle
 * holds the bar briefly, loads the bundle manifest over the first half and enters the dungeon
 * through DLCManager over the second. A failure at any of its checks goes to ErrorRetry and ends
 * the routine; from there TryLoad starts it from the beginning and Back leaves for the title
 * screen.
 */
#include "game/expansion/dlc_loading_screen.hpp"

#include <algorithm>

#include "engine/anim/tween_scale.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/expansion/expansion_bundles.hpp"

namespace game {

namespace {
// Upper case as the invariant culture writes these keys' English texts.
std::string Upper(std::string text) {
    // Changes ASCII letters only, 'a' (97) becoming 'A' (65). The bytes of multi-byte UTF-8
    // characters pass through untouched, so accented letters keep their case.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : char(c); });
    return text;
}
}  // namespace

void DLCLoadingScreen::OnStart() {
    // The address is set before the routine starts, since the routine goes on to load through the
    // same bundles object.
    ExpansionBundles::Of(world()).SetBaseAddress(engine::BundleLoader::ConfiguredBaseAddress());
    _loading = StartRoutine(LoadBundle());
}

void DLCLoadingScreen::TryLoad() {
    // A second press while a load runs would race two routines over one bar.
    if (IsRunning(_loading)) StopRoutine(_loading);
    _loading = StartRoutine(LoadBundle());
}

void DLCLoadingScreen::Back() { StartRoutine(WaitToLoadTitleScreen()); }

void DLCLoadingScreen::SetBar(float value) {
    if (auto* bar = slider.get()) {
        bar->SetValue(value);
        bar->ForceUpdate();
    }
}

void DLCLoadingScreen::SetLabels(const char* big, const char* small) {
    auto& texts = engine::Localization::Of(world());
    if (auto* l = bigLabel.get()) l->text = Upper(texts.Get(big));
    if (auto* l = label.get()) l->text = Upper(texts.Get(small));
}

void DLCLoadingScreen::ShowButton(engine::TweenScale* button, bool shown) {
    if (!button) return;
    button->sceneObject().SetActive(shown);
    if (shown) {
        // Rewinds first, because the button may have played its tween on an earlier failure and
        // has to grow in again.
        button->ResetToBeginning();
        button->PlayForward();
    }
}

// Only updates the screen and logs; the calling routine must return by itself afterwards.
void DLCLoadingScreen::ErrorRetry(const std::string& error) {
    SetLabels("Sorry", "SomethingWentWrong");
    engine::Log::Error(error);
    ShowButton(retryButton.get(), true);
    ShowButton(backButton.get(), true);
}

engine::Routine DLCLoadingScreen::LoadBundle() {
    ShowButton(retryButton.get(), false);
    ShowButton(backButton.get(), false);
    SetLabels("Loading", "Downloading");
    // Unscaled time lets the hold run out even when the game's time scale is zero.
    float timer = time().unscaledDeltaTime();
    SetBar(kStartProgress);
    co_await engine::NextFrame();
    while (timer < kHoldSeconds) {
        timer += time().unscaledDeltaTime();
        SetBar(kStartProgress);
        co_await engine::NextFrame();
    }

    ExpansionBundles& bundles = ExpansionBundles::Of(world());
    auto manifest = bundles.Initialize();
    for (;;) {
        // Checked before waiting, so a manifest that is already loaded passes without losing a
        // frame. The error is read only once the operation is done.
        if (manifest->isDone()) {
            std::string error = bundles.BundleError(bundles.PlatformBundleName());
            if (!error.empty()) {
                ErrorRetry(error);
                co_return;
            }
            break;
        }
        co_await engine::NextFrame();
        // The manifest fills the lower half: progress 0.6 shows as 0.3.
        SetBar(manifest->progress() * 0.5f);
    }

    auto* manager = DLCManager::instance.get();
    // Without a manager there is nothing to enter the dungeon with, so this is shown as a failure
    // that can be retried.
    if (!manager) {
        ErrorRetry("no expansion manager to enter the dungeon");
        co_return;
    }
    auto core = manager->EnterDungeon();
    for (;;) {
        // Sampled before the wait, so after a successful finish the loop still runs one more frame
        // and updates the bar before it ends.
        const bool done = core->isDone();
        if (done) {
            std::string error = bundles.BundleError(DLCManager::SkarrowBundle);
            if (!error.empty()) {
                ErrorRetry(error);
                co_return;
            }
        }
        co_await engine::NextFrame();
        // Starts where the manifest left off: progress 0.2 shows as 0.7. The cap is needed because
        // a finished load would give 1.5.
        SetBar(std::min(1.0f, core->progress() + 0.5f));
        if (done) co_return;
    }
}

engine::Routine DLCLoadingScreen::WaitToLoadTitleScreen() {
    // The title screen is loaded only after this delay, which leaves the current screen up in the
    // meantime.
    co_await engine::Seconds(kBackDelay);
    SceneLoader::Load("TitleScreen");
}

void DLCLoadingScreen::DescribeFields(engine::Fields<DLCLoadingScreen> f) {
    f.add("slider", &DLCLoadingScreen::slider);
    f.add("bigLabel", &DLCLoadingScreen::bigLabel);
    f.add("label", &DLCLoadingScreen::label);
    f.add("retryButton", &DLCLoadingScreen::retryButton);
    f.add("backButton", &DLCLoadingScreen::backButton);
}

void DLCLoadingScreen::RegisterEntryPoints(engine::EntryPoints<DLCLoadingScreen> e) {
    e.add("TryLoad", &DLCLoadingScreen::TryLoad);
    e.add("Back", &DLCLoadingScreen::Back);
}

}  // namespace game
