// The expansion's loading screen on a scripted bundle loader.
#include "game/expansion/dlc_loading_screen.hpp"

#include <gtest/gtest.h>

#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/expansion/core_loader.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/expansion/expansion_bundles.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Runs the loading screen and the core loader against a bundle source whose operations advance
// only when a test writes to them. A test steps frames, sets progress, an error or the done flag
// on the current operation, steps again, and reads the bar, the label and the retry button. The
// operation pointers stay null until the code being tested asks for a load, so a test steps past
// the opening hold before it touches them.
struct ScriptedOp : engine::AsyncOperation {
    bool done = false;
    float value = 0;
    bool isDone() const override { return done; }
    float progress() const override { return value; }
};

struct ScriptedBundles : game::ExpansionBundles {
    std::shared_ptr<ScriptedOp> manifest, core;
    std::string manifestError, coreError;
    int initializes = 0, cores = 0;
    void SetBaseAddress(const std::string&) override {}
    std::shared_ptr<engine::AsyncOperation> Initialize() override {
        ++initializes;
        manifest = std::make_shared<ScriptedOp>();
        return manifest;
    }
    // The manifest is asked for under the name PlatformBundleName gives; every other name gets the
    // core's error, so the two stages can fail separately.
    std::string BundleError(std::string_view name) override {
        return name == "Linux" ? manifestError : coreError;
    }
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string&, const std::string&,
                                                           engine::LoadSceneMode) override {
        // Counts each request whatever scene it names, and a new operation replaces the last, so a
        // pointer taken earlier goes stale.
        ++cores;
        core = std::make_shared<ScriptedOp>();
        return core;
    }
    std::string PlatformBundleName() override { return "Linux"; }
};

struct Screen : engine::TestWorld {
    ScriptedBundles bundles;
    game::DLCLoadingScreen* screen = nullptr;
    engine::UIProgressBar* bar = nullptr;
    engine::UILabel* big = nullptr;
    engine::TweenScale* retry = nullptr;
    Screen() {
        // Offered before any component is added, so a lookup finds it however early in their start
        // it comes.
        providers().OfferService<game::ExpansionBundles>(bundles);
        CreateObject("DLCManager").Add<game::DLCManager>();
        auto& o = CreateObject("Screen");
        bar = &CreateObject("Bar").Add<engine::UIProgressBar>();
        big = &CreateObject("Big").Add<engine::UILabel>();
        retry = &CreateObject("Retry").Add<engine::TweenScale>();
        screen = &o.Add<game::DLCLoadingScreen>();
        screen->slider = bar;
        screen->bigLabel = big;
        screen->retryButton = retry;
    }
    float value() const { return bar->value(); }
};

TEST(DLCLoadingScreen, HoldsASecondThenFollowsTheManifestAndTheCore) {
    Screen w;
    w.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(w.value(), 0.01f);
    EXPECT_EQ(w.big->text, "LOADING");
    // 0.9 + 0.2 = 1.1 seconds, just past the hold, so the manifest has now been asked for.
    w.StepSeconds(0.2f);
    ASSERT_TRUE(w.bundles.manifest);
    w.bundles.manifest->value = 0.6f;
    w.StepFrames(2);
    // The manifest fills the first half of the bar: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(w.value(), 0.3f);
    w.bundles.manifest->done = true;
    w.StepFrames(2);
    ASSERT_TRUE(w.bundles.core);
    w.bundles.core->value = 0.4f;
    w.StepFrames(2);
    // The core's progress is added whole to the first half: 0.5 + 0.4 = 0.9, not 0.5 + 0.4 / 2 =
    // 0.7.
    EXPECT_FLOAT_EQ(w.value(), 0.9f);
    EXPECT_EQ(w.bundles.cores, 1);
}

TEST(DLCLoadingScreen, AFailureShowsSorryAndRetryStartsAgain) {
    for (bool atCore : {false, true}) {
        Screen w;
        w.StepSeconds(1.1f);
        // Puts the bar at 0.4, while the core's 0.2 below puts it at 0.7; the side of 0.5 it rests
        // on tells which stage failed.
        w.bundles.manifest->value = 0.8f;
        w.StepFrames(2);
        if (atCore) {
            w.bundles.manifest->done = true;
            w.StepFrames(2);
            w.bundles.core->value = 0.2f;
            w.StepFrames(2);
            // The error is in place before the operation is done, since it may be read as soon as
            // done is seen.
            w.bundles.coreError = "broken bundle";
            w.bundles.core->done = true;
        } else {
            w.bundles.manifestError = "no network";
            w.bundles.manifest->done = true;
        }
        w.StepFrames(3);
        EXPECT_EQ(w.big->text, "SORRY") << atCore;
        EXPECT_TRUE(w.retry->sceneObject().activeSelf()) << atCore;
        if (atCore)
            EXPECT_GT(w.value(), 0.5f);
        else
            EXPECT_LE(w.value(), 0.5f);
        EXPECT_TRUE(w.log().Contains(atCore ? "broken bundle" : "no network"));
        w.screen->TryLoad();
        w.StepFrame();
        EXPECT_FALSE(w.retry->sceneObject().activeSelf());
        // The retry goes back to the opening value and does not resume from where the failure left
        // the bar.
        EXPECT_FLOAT_EQ(w.value(), 0.01f);
        EXPECT_EQ(w.big->text, "LOADING");
        EXPECT_EQ(w.bundles.initializes, 1);
    }
}

TEST(DLCLoadingScreen, BackLoadsTheTitleScreenAfterAMoment) {
    Screen w;
    w.scenes().Register("LoadingScreen", -1, [](engine::Scene&) {});
    w.StepFrame();
    w.screen->Back();
    w.StepSeconds(0.25f);
    // Still absent at 0.25 seconds and there by 0.35, which brackets the delay.
    EXPECT_FALSE(w.scenes().GetSceneByName("LoadingScreen"));
    w.StepSeconds(0.1f);
    EXPECT_TRUE(w.scenes().GetSceneByName("LoadingScreen"));
    EXPECT_EQ(game::SceneLoader::levelName, "TitleScreen");
    // This static outlives the test's world, so it is cleared for the tests that follow.
    game::SceneLoader::levelName.clear();
}

TEST(CoreLoader, TheFirstLoadsTheCoreOnceAndALaterOneGoes) {
    engine::TestWorld w;
    ScriptedBundles bundles;
    w.providers().OfferService<game::ExpansionBundles>(bundles);
    w.CreateObject("CoreLoader").Add<game::CoreLoader>();
    w.StepFrame();
    EXPECT_EQ(bundles.cores, 1);
    // Kept to compare identity later: the survivor must be this loader, not a replacement.
    game::CoreLoader* first = game::CoreLoader::instance.get();
    ASSERT_TRUE(first);
    w.CreateObject("CoreLoader").Add<game::CoreLoader>();
    w.StepFrames(2);
    EXPECT_EQ(w.FindObjectsOfType<game::CoreLoader>().size(), 1u);
    EXPECT_EQ(game::CoreLoader::instance.get(), first);
    EXPECT_EQ(bundles.cores, 1);
}

TEST(CoreLoader, WithTheCoreLoadedNothingLoads) {
    engine::TestWorld w;
    ScriptedBundles bundles;
    w.providers().OfferService<game::ExpansionBundles>(bundles);
    w.scenes().Register("DungeonCore", -1, [](engine::Scene&) {});
    // Brings the core in through the scene manager, so the bundle count stays at zero unless the
    // loader asks for it.
    w.scenes().LoadScene("DungeonCore");
    w.StepFrame();
    w.CreateObject("CoreLoader").Add<game::CoreLoader>();
    w.StepFrames(2);
    // The loader still takes its place as the instance when it has nothing to load.
    EXPECT_TRUE(game::CoreLoader::instance);
    EXPECT_EQ(bundles.cores, 0);
}

}  // namespace
