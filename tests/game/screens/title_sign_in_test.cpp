// The title screen's sign-in to the game service: where there is none the log-in button goes and the
// achievements button stays hidden; on the phone the screen signs in by itself unless the player
// declined before, the log-in button toggles with the spinner shown until the answer settles, and
// the achievements button follows the sign-in and opens the service's screen.
#include <gtest/gtest.h>

#include "content/texts/english.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/title/ui_log_in_button.hpp"
#include "game/services/achievement_service.hpp"
#include "tests/game/screens/screen_fixture.hpp"

namespace {

using game::AchievementService;
using game::TitleScreenManager;
using game::UILogInButton;

// Runs the title screen against a chosen achievement service and checks the log-in button, the
// spinner and the achievements button. RunAs picks the platform and starts its service, BuildTitle
// then builds the screen on top of it, and Click plays the player's part. The service is a single
// shared instance and the declined flag lives in the player preferences, so both have to be set
// before the screen is built. The fake game services hold the answers to give and count the calls
// they get.
struct SignInRig : screen_test::ScreenRig {
    TitleScreenManager* title = nullptr;
    engine::SceneObject* spinner = nullptr;
    // These are references and not raw pointers because the screen may remove either object, and
    // the tests ask whether it is still there.
    engine::Ref<engine::SceneObject> login, achievements;
    // Sits on a child of the log-in button, so it may be read only while login is still alive.
    engine::UILabel* loginLabel = nullptr;

    SignInRig() { content::RegisterEnglish(world); }
    ~SignInRig() { AchievementService::ResetForTests(); }

    // The service of the platform, read from the preferences as start-up does.
    AchievementService& RunAs(engine::RuntimePlatform platform) {
        // The platform comes first: the instance made after the reset follows it, and Initialize
        // then reads the stored decline.
        engine::Platform::current().device.platform = platform;
        AchievementService::ResetForTests();
        AchievementService::instance().Initialize();
        return AchievementService::instance();
    }

    void BuildTitle() {
        auto& root = world.CreateObject("TitleScreen");
        spinner = &Child(root, "Spinner");
        spinner->SetActive(false);
        login = &Child(root, "LogIn");
        loginLabel = &Child(*login, "Label").Add<engine::UILabel>();
        // The component is added before the UIButton because the click list needs its address. A
        // click then calls its OnClick by name.
        auto& loginButton = login->Add<UILogInButton>();
        login->Add<engine::UIButton>().onClick.calls.push_back({&loginButton, "OnClick", {}});
        achievements = &Child(root, "Achievements");
        auto& achievementsButton = achievements->Add<engine::UIButton>();
        title = &root.AddWith<TitleScreenManager>([&](TitleScreenManager& t) {
            t.spinner = spinner;
            t.loginButton = &loginButton;
            t.achievementButton = &achievementsButton;
        });
        // On the phone this frame already makes the automatic sign-in, so the fake's answers must
        // be in place before BuildTitle.
        world.StepFrame();
    }

    // Fires the click list directly, without pointer input. The object must carry a UIButton, as
    // the result of Get is not checked.
    void Click(engine::SceneObject& o) { o.Get<engine::UIButton>()->onClick.Invoke(); }
    // A removed button counts as not shown, and asking the reference first keeps activeSelf from
    // being called on nothing.
    bool achievementsShown() { return achievements && achievements->activeSelf(); }
};

class TitleSignIn : public ::testing::Test, public SignInRig {};

TEST_F(TitleSignIn, WithoutAGameServiceTheLogInButtonGoesAndAchievementsStayHidden) {
    auto& service = RunAs(engine::RuntimePlatform::LinuxDesktop);
    BuildTitle();
    EXPECT_FALSE(login);
    ASSERT_TRUE(achievements);
    EXPECT_FALSE(achievementsShown());
    EXPECT_FALSE(service.isLoggedIn);

    bool finished = false;
    service.SignIn([&] { finished = true; });
    EXPECT_TRUE(finished);  // at once; only the service's flag changes
    EXPECT_TRUE(service.isLoggedIn);
    title->OpenAchievements();
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "OPEN ACHIEVEMENTS"));
}

TEST_F(TitleSignIn, TheDesktopStoreHasNoAchievementsButton) {
    // Puts in a given service instead of the platform's. Here the achievements object goes
    // altogether, while without a game service it stays and is merely hidden.
    AchievementService::ResetForTests(std::make_unique<game::SteamAchievementService>());
    BuildTitle();
    world.StepFrame();
    EXPECT_FALSE(achievements);
    EXPECT_FALSE(login);
}

TEST_F(TitleSignIn, OnThePhoneItSignsInByItselfAndTheButtonSignsOutWithTheSpinnerShown) {
    auto& service = RunAs(engine::RuntimePlatform::Android);
    BuildTitle();
    EXPECT_EQ(fakes.gameServices.authenticateCount, 1);
    EXPECT_TRUE(service.isLoggedIn);
    ASSERT_TRUE(login);
    EXPECT_EQ(loginLabel->text, "LOG OUT");
    EXPECT_TRUE(achievementsShown());
    Click(*achievements);
    EXPECT_EQ(fakes.gameServices.achievementsShown, 1);

    Click(*login);
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "ToggleSignIn calling: Sign Out"));
    EXPECT_TRUE(spinner->activeSelf());
    Click(*login);  // pending: ignored
    // Two clicks but one sign-out, and no new sign-in either: the second click neither repeats the
    // first nor reverses it.
    EXPECT_EQ(fakes.gameServices.signOutCount, 1);
    EXPECT_EQ(fakes.gameServices.authenticateCount, 1);
    EXPECT_EQ(loginLabel->text, "LOG OUT");  // until the answer settles

    // The extra 0.05 s takes the clock past the settling time, after which spinner, label and
    // achievements button change together.
    world.StepSeconds(UILogInButton::kSettleSeconds + 0.05f);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_EQ(loginLabel->text, "LOG IN");
    EXPECT_FALSE(achievementsShown());
    // Signing out by hand is stored as a decline, so the next start will not sign in by itself.
    EXPECT_EQ(engine::PlayerPrefs::GetString(AchievementService::kDeclinedSignInKey), "1");
}

TEST_F(TitleSignIn, ADeclineStopsTheAutomaticSignInButNotTheButton) {
    struct Case {
        const char* what;
        bool declinedBefore;
        bool answer;  // of the press's sign-in
    };
    const Case cases[] = {{"declined before, then signed in", true, true},
                          {"a refused sign-in is remembered", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before RunAs, since the service reads the flag when it is initialized.
        engine::PlayerPrefs::SetString(AchievementService::kDeclinedSignInKey, c.declinedBefore ? "1" : "");
        if (!c.declinedBefore) fakes.gameServices.authenticateAnswers = {false};
        auto& service = RunAs(engine::RuntimePlatform::Android);
        BuildTitle();
        if (c.declinedBefore) {
            EXPECT_EQ(fakes.gameServices.authenticateCount, 0);
            fakes.gameServices.authenticateAnswers = {c.answer};
            Click(*login);
            EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "ToggleSignIn calling: Sign In"));
            world.StepSeconds(UILogInButton::kSettleSeconds + 0.05f);
        } else {
            // Nothing is pressed in this case: the automatic sign-in was made and refused during
            // BuildTitle, and only its answer has to settle.
            world.StepSeconds(UILogInButton::kSettleSeconds + 0.05f);
        }
        EXPECT_EQ(service.isLoggedIn, c.answer);
        EXPECT_EQ(loginLabel->text, c.answer ? "LOG OUT" : "LOG IN");
        EXPECT_EQ(achievementsShown(), c.answer);
        // The flag is "1" both times: a refusal sets it, and a later sign-in through the button
        // does not take it back.
        EXPECT_EQ(engine::PlayerPrefs::GetString(AchievementService::kDeclinedSignInKey), "1");

        // Both cases share one world and one set of fakes, so the screen, the counts and the log
        // are cleared, or the first case's results would show up in the second.
        world.DestroyImmediate(&title->sceneObject());
        fakes.gameServices.authenticateCount = 0;
        fakes.gameServices.authenticated = false;
        world.log().Clear();
    }
}

}  // namespace
