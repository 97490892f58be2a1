// The rate prompt and the social page button: the panel comes 2.5 s after the third creation once the
// expansion has been offered or visited, never again after a rating or a refusal, and opens the
// running platform's store; the social button falls back to the web page where the app's link fails.
#include <gtest/gtest.h>

#include "engine/anim/tween_position.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "game/screens/menus/ui_facebook_url.hpp"
#include "game/screens/title/ui_rate_game.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::SaveGameManager;
using game::UIRateGame;

// These tests run the rate panel on simulated time, press its buttons, and compare the links that
// it and the social button open. Each case is set up through the SaveGameManager flags and the
// check count and completion key in PlayerPrefs, which must be in place before a panel is made.
// Prompts then makes a panel, steps past its delay, notes whether it came up and destroys it, so
// each call stands for one check. The prefs carry over between calls within a test, and that is
// how a third call can differ from the first two.
struct RateRig : screen_test::ScreenRig {
    engine::Ref<engine::SceneObject> black;

    RateRig() {
        black = &world.CreateObject("Black");
        // Starts off because Prompts takes the backdrop being on as part of the proof that a panel
        // came up.
        black->SetActive(false);
    }

    // The panel as its scene makes it; the backdrop is shared by every one made.
    UIRateGame& Panel() {
        auto& o = world.CreateObject("RateGame");
        o.AddWith<engine::TweenPosition>([](engine::TweenPosition& t) {
            t.from = {0, 900, 0};
            t.duration = 0.2f;
        });
        return o.AddWith<UIRateGame>([&](UIRateGame& r) { r.black = black; });
    }
    // Whether a panel made now slides in 2.5 s later.
    bool Prompts() {
        UIRateGame& panel = Panel();
        engine::Ref<engine::SceneObject> object = &panel.sceneObject();
        // Samples just short of the delay at 2.45 s, then at 2.75 s. A slide begun at 2.5 s and
        // lasting 0.2 s ends at 2.7 s, so the factor is past 0.99 by the second look.
        world.StepSeconds(2.45f, 0.05f);
        bool early = object->activeSelf() && panel.factor() > 0;
        world.StepSeconds(0.3f, 0.05f);
        bool shown = object->activeSelf() && black->activeSelf() && panel.factor() > 0.99f;
        EXPECT_FALSE(early) << "shown before 2.5 s";
        world.DestroyImmediate(object.get());
        // The backdrop outlives the panel, so one left on would count towards the next call's
        // result.
        black->SetActive(false);
        return shown;
    }
};

class RatePrompt : public ::testing::Test, public RateRig {};

TEST_F(RatePrompt, ComesAtTheThirdCheckAfterTheExpansionWasOffered) {
    // Never while the expansion was neither offered nor visited, however often.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Prompts()) << i;
    SaveGameManager::instance().SetSkarrowReminderShown(true);
    // Puts the count back to 0 whatever the five calls above left in it, so the next three calls
    // are checks one, two and three.
    engine::PlayerPrefs::SetInt(SaveGameManager::reviewChecksMadeKey, 0);
    EXPECT_FALSE(Prompts());
    EXPECT_FALSE(Prompts());
    EXPECT_TRUE(Prompts());
    // Later: the count starts again from the reset.
    EXPECT_FALSE(Prompts());
    EXPECT_FALSE(Prompts());
    EXPECT_TRUE(Prompts());
}

TEST_F(RatePrompt, RatingOrRefusingEndsItForGoodAndLaterOnlyHides) {
    // The visit alone is enough here; the test above uses the offer alone.
    SaveGameManager::instance().SetSkarrowVisited(true);
    struct Case {
        const char* name;
        void (UIRateGame::*press)();
        bool comesBack;
    };
    const Case cases[] = {{"later", &UIRateGame::RateLater, true},
                          {"rate now", &UIRateGame::RateNow, false},
                          {"no thanks", &UIRateGame::NoThanks, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row's answer may have ended the prompt for good, so each row starts
        // unanswered.
        engine::PlayerPrefs::DeleteKey(SaveGameManager::reviewCompleteKey);
        // With 2 checks already made, this one panel is the third and comes up without two idle
        // rounds.
        engine::PlayerPrefs::SetInt(SaveGameManager::reviewChecksMadeKey, 2);
        UIRateGame& panel = Panel();
        engine::Ref<engine::SceneObject> object = &panel.sceneObject();
        world.StepSeconds(2.8f, 0.05f);
        ASSERT_TRUE(black->activeSelf());
        (panel.*c.press)();
        world.StepSeconds(0.8f);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_FALSE(black->activeSelf());
        world.DestroyImmediate(object.get());
        // The count is due again, so a false from Prompts can only come from the answer given, not
        // from too few checks.
        engine::PlayerPrefs::SetInt(SaveGameManager::reviewChecksMadeKey, 2);
        EXPECT_EQ(Prompts(), c.comesBack);
    }
    EXPECT_EQ(fakes.urls.opened.size(), 1u);  // only "rate now" opens the store
}

TEST_F(RatePrompt, TheStoreLinkOfEachPlatformIsASetting) {
    using engine::RuntimePlatform;
    struct Case {
        RuntimePlatform platform;
        std::string link;
    };
    const Case cases[] = {
        {RuntimePlatform::IPhone, UIRateGame::kIphoneLinkDefault},
        {RuntimePlatform::Android, UIRateGame::kAndroidLinkDefault},
        {RuntimePlatform::WindowsStoreX86, UIRateGame::kWindowsLinkDefault},
        {RuntimePlatform::WindowsStoreARM, UIRateGame::kWindowsLinkDefault},
        {RuntimePlatform::LinuxDesktop, UIRateGame::kWebLinkDefault},
        {RuntimePlatform::WindowsDesktop, UIRateGame::kWebLinkDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::RuntimePlatformName(c.platform));
        engine::Platform::current().device.platform = c.platform;
        // Pressed at once, with no wait for the slide: the link does not depend on the panel
        // having been shown.
        Panel().RateNow();
        EXPECT_EQ(fakes.urls.opened.back(), c.link);
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(UIRateGame::kAndroidLinkDefault).rfind("market://details?id=", 0), 0u);
    // Set after the loop, since the Android row above expects the default link.
    engine::Platform::current().SetSetting(UIRateGame::kAndroidLinkSetting,
                                           "market://details?id=org.example");
    EXPECT_EQ(UIRateGame::StoreLink(RuntimePlatform::Android), "market://details?id=org.example");
}

TEST_F(RatePrompt, TheSocialButtonFallsBackToTheWebPageOnlyOnThePhoneWithTheApp) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool appOpens;
        std::vector<std::string> opened;
    };
    const std::string app = game::UIFacebookURL::kAppLinkDefault, web = game::UIFacebookURL::kWebLinkDefault;
    const Case cases[] = {
        {"iphone with the app", engine::RuntimePlatform::IPhone, true, {app}},
        {"iphone without it", engine::RuntimePlatform::IPhone, false, {app, web}},
        {"android", engine::RuntimePlatform::Android, true, {web}},
        {"desktop", engine::RuntimePlatform::LinuxDesktop, true, {web}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Platform::current().device.platform = c.platform;
        fakes.urls.opened.clear();
        // The fake gives this result for every link and records failed attempts too, so the row
        // without the app lists both links in the order tried.
        fakes.urls.result = c.appOpens;
        world.CreateObject("Social").Add<game::UIFacebookURL>().OpenFacebook();
        EXPECT_EQ(fakes.urls.opened, c.opened);
    }
}

}  // namespace
