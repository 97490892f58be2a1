// The heart bar: fills and layout of the hearts, the refill button's state, the rewarded-video
// sequence on the recording fake, and the refill cooldown with its carry across levels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/content_files.hpp"
#include "content/texts/english.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/bosses/evil_friend.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::VideoResult;
using game::UIHeartBar;

// A kept object the cooldown runs on, as start-up's is.
struct Runner : engine::Component {};

// Makes a bare object that can carry a game figure. The body and the collider are on it before T
// is added, so T finds them from its first moment. With gravity off the figure doesn't fall during
// tests that step through minutes of time, and the disabled capsule keeps it out of collisions.
template <class T>
T& Figure(engine::TestWorld& world, const char* name) {
    auto& object = world.CreateObject(name);
    object.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
    object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) { c.SetEnabled(false); });
    return object.Add<T>();
}

// Holds one level screen with a real heart bar from the content, a player and fake platform
// services. The world is declared before the fakes because they are built on it, and it is
// destroyed after them. The raw pointers refer to objects that live in the world, so they are good
// for the length of one test.
class HeartBar : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::FakePlatform fakes{world};
    game::Player* player = nullptr;
    UIHeartBar* bar = nullptr;
    game::GameScreen* screen = nullptr;
    engine::SceneObject* spinner = nullptr;

    // Starts with a player at 5 of 5 health, so a test that needs the refill button has to hurt
    // the player first.
    HeartBar() {
        // The save manager is shared by the whole process. It is reset here and again in the
        // destructor, so that a cooldown carried over in one test can't resume in another.
        game::SaveGameManager::ResetForTests();
        content::RegisterEnglish(world);
        content::RegisterComponents(world.components());
        world.resources().SetContentFolder(content::ContentFolder());
        player = &Figure<game::Player>(world, "Player");
        player->maxHealth = 5;
        player->health = 5;
        auto& root = world.CreateObject("GameScreen");
        bar =
            world.Instantiate("Interface/HeartBarScreen", &root.transform())->GetInChildren<UIHeartBar>(true);
        spinner = &world.CreateObject("Spinner");
        screen = &root.AddWith<game::GameScreen>([&](game::GameScreen& s) {
            s.heartBar = bar;
            s.spinner = spinner;
        });
        // This frame runs before each test body. Some tests, such as the one on the layout, read
        // the bar without stepping the world themselves.
        world.StepFrame();
    }
    ~HeartBar() override { game::SaveGameManager::ResetForTests(); }

    // Reads the bar as one number per heart. A disabled heart gives -1, which keeps it apart from
    // an enabled heart that is empty and gives 0.
    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const auto& heart : bar->hearts()) fills.push_back(heart->enabled() ? heart->fillAmount : -1.0f);
        return fills;
    }
    bool ButtonEnabled() const { return bar->fillHeartsButton->isEnabled(); }
    const std::string& Guide() const { return bar->adGuideText->text; }
    // The health is written straight into the player, with no event to the bar, so the step is
    // what lets the bar pick up the new value.
    void SetHealth(float health) {
        player->health = health;
        world.StepFrame();
    }
    // The panel opened and its confirm button pressed.
    void Confirm() {
        // The panel stays shut for a player at full health, so callers set a lower health before
        // they confirm.
        bar->ShowHeartFillPanel();
        bar->ShowFillHeartAd();
    }
};

// Heart i shows health minus i, held between 0 and 1, and hearts from maxHealth on are disabled.
// With 3.5 of 5, hearts 0 to 2 get 1, heart 3 gets 0.5, heart 4 gets 0 and the last five are off.
// The fractions used are exact in binary, so the lists can be compared without a tolerance.
TEST_F(HeartBar, EachHeartIsFilledByTheHealthItStandsForAndPulsesWhenItChanges) {
    struct Case {
        float health;
        int maxHealth;
        std::vector<float> fills;  // -1: disabled
    };
    const Case cases[] = {
        {3.5f, 5, {1, 1, 1, 0.5f, 0, -1, -1, -1, -1, -1}},
        {2.0f, 5, {1, 1, 0, 0, 0, -1, -1, -1, -1, -1}},  // heart 3 is at 0, not skipped
        {10.0f, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0.25f, 3, {0.25f, 0, 0, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        player->maxHealth = c.maxHealth;
        SetHealth(c.health);
        EXPECT_EQ(Fills(), c.fills);
    }
    player->maxHealth = 10;
    SetHealth(10);
    // The earlier cases have set pulses going. Switching them all off by hand means that a tween
    // found enabled afterwards was started by the change from 10 to 9.5, which takes heart 9 from
    // 1 to 0.5 and leaves heart 8 at 1.
    for (const auto& heart : bar->hearts()) heart->GetComponent<engine::TweenScale>()->SetEnabled(false);
    SetHealth(9.5f);  // only the tenth heart changes
    EXPECT_FALSE(bar->hearts()[8]->GetComponent<engine::TweenScale>()->enabled());
    EXPECT_TRUE(bar->hearts()[9]->GetComponent<engine::TweenScale>()->enabled());
    EXPECT_TRUE(bar->heartContainers()[9]->GetComponent<engine::TweenScale>()->enabled());
}

// The column is the index modulo 5 and the row is the index divided by 5. Index 9 is column 4, row
// 1, so it spans 12 + 4w to 12 + 5w across and -12 - h to -12 - 2h down; the vertical offsets grow
// more negative towards the bottom. The four cases are the ends of both rows.
TEST_F(HeartBar, HeartsAndFramesSitInTwoRowsOfFiveFromTheOffsets) {
    const int w = bar->heart->width, h = bar->heart->height;
    ASSERT_EQ(bar->hearts().size(), 10u);
    struct Case {
        int index, column, row;
    };
    for (const Case c : {Case{0, 0, 0}, Case{4, 4, 0}, Case{5, 0, 1}, Case{9, 4, 1}}) {
        SCOPED_TRACE(c.index);
        // Hearts and frames go through the same checks, since a frame has to cover exactly the
        // rectangle of its heart.
        for (const auto* list : {&bar->hearts(), &bar->heartContainers()}) {
            const engine::UISprite& s = *(*list)[static_cast<size_t>(c.index)].get();
            EXPECT_EQ(s.leftAnchor.absolute, 12 + c.column * w);
            EXPECT_EQ(s.rightAnchor.absolute, 12 + (c.column + 1) * w);
            EXPECT_EQ(s.topAnchor.absolute, -12 - c.row * h);
            EXPECT_EQ(s.bottomAnchor.absolute, -12 - (c.row + 1) * h);
            EXPECT_EQ(s.leftAnchor.target.get(), &bar->transform());
        }
    }
    // The frame is made before the heart, so the heart lies over it.
    EXPECT_GT(bar->hearts()[0]->depth, bar->heartContainers()[0]->depth);
}

// The maximum is 5 here, yet the loops cover all ten hearts: the disabled ones change sprite too,
// so a heart enabled later has the right picture.
TEST_F(HeartBar, TheEvilPlayerTurnsEveryHeartEvilInOneFrame) {
    player->evil = true;
    world.StepFrame();
    for (const auto& heart : bar->hearts()) EXPECT_EQ(heart->spriteName, "heart_evil");
    player->evil = false;
    world.StepFrame();
    for (const auto& heart : bar->hearts()) EXPECT_EQ(heart->spriteName, "heart");
}

TEST_F(HeartBar, TheRefillButtonIsOnlyForAHurtPlayerNotHeldByTheFriend) {
    EXPECT_FALSE(ButtonEnabled());  // full health
    // A direct call is refused as well, not just the button: the panel stays shut and time keeps
    // running.
    bar->ShowHeartFillPanel();
    EXPECT_FALSE(bar->fillHeartAdPanel->activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);

    SetHealth(3);
    EXPECT_TRUE(ButtonEnabled());
    // The friend is added after the bar has started, so the bar has to notice one that turns up
    // during play. Each change of its flag comes with a new health value, and the button is read
    // after both.
    auto& friendFigure = Figure<game::EvilFriend>(world, "Friend");
    friendFigure.possessPlayer = true;
    SetHealth(2);
    EXPECT_FALSE(ButtonEnabled());
    friendFigure.possessPlayer = false;
    SetHealth(2.5f);
    EXPECT_TRUE(ButtonEnabled());

    bar->ShowHeartFillPanel();  // time stops under the question
    EXPECT_TRUE(bar->fillHeartAdPanel->activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.0f);
    EXPECT_TRUE(bar->confirmButton->activeSelf());
    EXPECT_FALSE(bar->okButton->activeSelf());
    EXPECT_EQ(Guide(), "Watch a short video to fill your hearts?");
    bar->HideHeartFillPanel();
    // Closing is given half a second to finish before the panel, the time scale and the display
    // are checked.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(bar->fillHeartAdPanel->activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(screen->gameUIVisible);
}

// All cases run on one bar and one screen, so each also proves that the one before left nothing
// behind. The two long waits cover a video that doesn't become ready, given up within 16 seconds,
// and one that doesn't report its end, given up within 181.
TEST_F(HeartBar, TheVideoRefillsOnlyWhenWatchedToTheEndAndTheSoundAndSpinnerAlwaysComeBack) {
    struct Case {
        const char* name;
        bool ready;
        std::optional<VideoResult> result;  // none: the video never reports its end
        float waitSeconds;
        bool refilled;
        int shown;
    };
    const Case cases[] = {
        {"watched to the end", true, VideoResult::Finished, 1.0f, true, 1},
        {"skipped", true, VideoResult::Skipped, 1.0f, false, 1},
        {"failed to show", true, VideoResult::Failed, 1.0f, false, 1},
        {"never ready", false, VideoResult::Finished, 16.0f, false, 0},
        {"never closed", true, std::nullopt, 181.0f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHealth(2);
        // Each case begins in the closed state, which is also the state expected at its end.
        screen->_adClosed = true;
        fakes.rewardedVideos.ready = c.ready;
        fakes.rewardedVideos.nextResult = c.result;
        // The fake adds up its shows, so the count is cleared to make the expected number hold for
        // this case alone.
        fakes.rewardedVideos.showCount = 0;
        Confirm();
        EXPECT_TRUE(spinner->activeSelf());
        EXPECT_EQ(Guide(), "Watch the whole video to fill your hearts.");
        world.StepFrames(3);
        // A video without a result is the one sure to be still open three frames in; the others
        // may have ended or may not have started.
        if (c.ready && !c.result) {
            EXPECT_TRUE(engine::AudioListener::pause());  // muted while it plays
        }
        world.StepSeconds(c.waitSeconds);
        EXPECT_EQ(fakes.rewardedVideos.showCount, c.shown);
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_FALSE(spinner->activeSelf());
        EXPECT_FALSE(screen->_adCoroutineRunning);
        EXPECT_TRUE(screen->_adClosed);
        // A refill goes to the maximum of 5, and any other outcome leaves the 2 set at the start
        // of the case.
        EXPECT_EQ(player->health, c.refilled ? 5.0f : 2.0f);
        EXPECT_EQ(static_cast<bool>(bar->heartFillCooldown), c.refilled);
        EXPECT_EQ(Guide(),
                  c.refilled ? "Your hearts are full again!" : "Watch the whole video to fill your hearts.");
        EXPECT_TRUE(bar->okButton->activeSelf());
        fakes.rewardedVideos.Finish(VideoResult::Skipped);  // a late close changes nothing
        // Ends the cooldown that the refilled case started. Left running, it would make the next
        // case find a cooldown although its video earned none.
        bar->CarryCooldownOver();
    }
}

TEST_F(HeartBar, ASecondRequestWhileAVideoPlaysShowsNoSecondVideo) {
    SetHealth(2);
    // With no result set, the fake leaves the video open until Finish is called, which makes room
    // for the second request.
    fakes.rewardedVideos.nextResult.reset();
    Confirm();
    world.StepFrames(3);
    ASSERT_EQ(fakes.rewardedVideos.showCount, 1);
    screen->TryShowHeartFillAd();
    world.StepFrames(3);
    fakes.rewardedVideos.Finish(VideoResult::Finished);
    // These frames come after the first video has closed, so a second request that had been queued
    // rather than dropped would show up here.
    world.StepFrames(3);
    EXPECT_EQ(fakes.rewardedVideos.showCount, 1);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(HeartBar, ARefillStartsTheCooldownThatKeepsTheButtonOffUntilItEnds) {
    SetHealth(1);
    fakes.rewardedVideos.nextResult = VideoResult::Finished;
    Confirm();
    world.StepFrames(4);
    ASSERT_TRUE(bar->heartFillCooldown);
    bar->HideHeartFillPanel();
    world.StepSeconds(0.5f);  // back in play: the count starts
    EXPECT_TRUE(bar->fillHeartsFG->sceneObject().activeSelf());
    // The refill brought the player to 5, where the button is off anyway. Hurting the player again
    // leaves the cooldown as the reason for it.
    SetHealth(3);
    EXPECT_FALSE(ButtonEnabled());
    // About 90.5 of 180 seconds have passed after this step, a fill of 0.503 and within the
    // tolerance. The next 91 seconds take the count past its end.
    world.StepSeconds(90.0f, 0.1f);
    EXPECT_NEAR(bar->fillHeartsFG->fillAmount, 0.5f, 0.01f);
    world.StepSeconds(91.0f, 0.1f);
    EXPECT_FALSE(bar->heartFillCooldown);
    EXPECT_FALSE(bar->fillHeartsFG->sceneObject().activeSelf());
    EXPECT_TRUE(ButtonEnabled());
}

// The timer holds the seconds already passed, so what is left is the length minus the stored
// value: 180 - 120 = 60 and 10 - 4 = 6.
TEST_F(HeartBar, AStoredCooldownResumesOnceTheDisplayIsUpAndEndsWhenItsLengthHasPassed) {
    auto& runner = world.CreateObject("KeptObject").Add<Runner>();
    struct Case {
        const char* name;
        float stored;
        int length;
        float endsAfter;  // seconds of game time; 0: at once
    };
    const Case cases[] = {
        {"120 of 180", 120.0f, 180, 60.0f},
        {"nothing stored", UIHeartBar::kNoCooldown, 180, 0.0f},
        {"a shorter cooldown", 4.0f, 10, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->_heartFillCDSeconds = c.length;
        // The marker for no cooldown starts no routine, so there is nothing to step through.
        if (c.endsAfter == 0) {
            bar->StartCooldown(runner, c.stored);
            EXPECT_FALSE(bar->heartFillCooldown);
            continue;
        }
        screen->HideGameUI();
        bar->StartCooldown(runner, c.stored);
        ASSERT_TRUE(bar->heartFillCooldown);
        // In the third case 6 seconds are left, so a count that ran on while hidden would read
        // about 9 instead of 4 below.
        world.StepSeconds(5.0f);  // the display is down: the count waits
        screen->ShowGameUI();
        world.StepFrame();
        EXPECT_NEAR(bar->timer, c.stored, 0.05f);
        // The count runs without the button's fill too.
        engine::UISprite* fill = bar->fillHeartsFG.get();
        bar->fillHeartsFG = nullptr;
        // Checks the end from both sides: with 60 seconds left, the cooldown still runs at 59.8
        // and is gone at 60.2.
        world.StepSeconds(c.endsAfter - 0.2f, 0.05f);
        EXPECT_TRUE(bar->heartFillCooldown);
        world.StepSeconds(0.4f, 0.05f);
        EXPECT_FALSE(bar->heartFillCooldown);
        // The next case uses the same bar, so the fill is put back.
        bar->fillHeartsFG = fill;
    }
}

TEST_F(HeartBar, LeavingTheLevelCarriesTheCooldownOverAndStopsIt) {
    auto& runner = world.CreateObject("KeptObject").Add<Runner>();
    auto& saves = game::SaveGameManager::instance();
    // With no cooldown running, the carry stores the marker that StartCooldown takes as nothing to
    // resume.
    bar->CarryCooldownOver();
    EXPECT_FLOAT_EQ(saves.heartFillTimeProgress, UIHeartBar::kNoCooldown);

    bar->StartCooldown(runner, 60.0f);
    world.StepSeconds(10.0f, 0.1f);
    bar->CarryCooldownOver();
    // 60 seconds stored plus 10 played give 70; the tolerance allows for two steps of 0.1.
    EXPECT_NEAR(saves.heartFillTimeProgress, 70.0f, 0.2f);
    EXPECT_FALSE(bar->heartFillCooldown);
    const float carried = bar->timer;
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar->timer, carried);  // the routine on the other object stopped too
}

}  // namespace
