// Achievements: earning on each platform's service (recorded once with a log line and a save; on the
// phone reported to the game service while signed in, and kept for a later report when it is not or
// the report fails), the game service's ids, the decline across runs, clearing, and the trigger volume.
#include "game/services/achievement_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/platform/game_services.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/services/achievement_trigger.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::AchievementService;
using game::AndroidAchievementService;
using game::GameAchievement;
using game::SaveGameManager;

// Serves both as a fixture base and as a plain local inside a loop. The fakes are built from the
// world, so the world is declared first; it is therefore also destroyed last, after the fakes that
// refer to it.
struct AchievementRig {
    engine::TestWorld world;
    engine::FakePlatform fakes{world};

    // The save manager and the service are singletons that outlive a rig, so both are reset on the
    // way in and on the way out. The members are built before this body runs and are still alive
    // during the destructor's, so each reset happens with the fakes in place.
    AchievementRig() {
        SaveGameManager::ResetForTests();
        AchievementService::ResetForTests();
    }
    ~AchievementRig() {
        AchievementService::ResetForTests();
        SaveGameManager::ResetForTests();
    }

    // Stands for one run of the game. The platform is set before the reset so that the next
    // instance() is made for it, and Initialize() then reads the sign-in state. The save manager
    // and the preferences are left alone, so what an earlier run recorded carries over. A
    // reference from an earlier call should not be used after this one.
    AchievementService& RunAs(engine::RuntimePlatform platform) {
        engine::Platform::current().device.platform = platform;
        AchievementService::ResetForTests();
        AchievementService::instance().Initialize();
        return AchievementService::instance();
    }

    static bool Holds(const std::vector<GameAchievement>& list, GameAchievement a) {
        return std::find(list.begin(), list.end(), a) != list.end();
    }
    // Looks only at the save in memory; whether it also reached the device is what Stored()
    // answers.
    static bool Held(GameAchievement a) {
        return Holds(SaveGameManager::instance().saveData.collectedAchievements, a);
    }
    // What the next run reads back from the device.
    static bool Stored(GameAchievement a) {
        // Replaces the save in memory with the stored one, so an entry that was never saved is
        // gone afterwards. Check Held() before calling this, not after.
        SaveGameManager::ResetForTests();
        SaveGameManager::instance().LoadFromPlayerPrefs();
        return Held(a);
    }
};

class Achievements : public ::testing::Test, public AchievementRig {};

// Each row is one earning of the same achievement, differing in platform, sign-in state, whether
// it was already held and whether the report gets through.
TEST(AchievementEarning, OnEachPlatform) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool signedIn;
        bool alreadyHeld;
        bool reportSucceeds;
        // Also the expected answer of Stored() at the end: a row that logs must have saved, and a
        // row that does not log must have left the device without the entry.
        bool logged;  // "Achievement Earned: ..." and a save
        int reports;  // progress reports to the game service
    };
    // Recording and reporting are independent. The signed-in row that already holds the
    // achievement expects no log line and no save, yet one report; the row whose report fails
    // expects the log line, the save and the one attempt.
    const Case cases[] = {
        {"base, new", engine::RuntimePlatform::LinuxDesktop, false, false, true, true, 0},
        {"base, held", engine::RuntimePlatform::LinuxDesktop, false, true, true, false, 0},
        {"android signed in, new", engine::RuntimePlatform::Android, true, false, true, true, 1},
        {"android signed in, held: reported again", engine::RuntimePlatform::Android, true, true, true, false,
         1},
        {"android signed out: recorded, not reported", engine::RuntimePlatform::Android, false, false, true,
         true, 0},
        {"android, the report fails: still recorded", engine::RuntimePlatform::Android, true, false, false,
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementRig rig;  // a fresh device each time
        auto& fakes = rig.fakes;
        auto& world = rig.world;
        // Set before RunAs(), because Initialize() picks up an existing sign-in by itself:
        // isLoggedIn is checked below without a SignIn() call.
        fakes.gameServices.authenticated = c.signedIn;
        fakes.gameServices.reportSucceeds = c.reportSucceeds;
        auto& service = rig.RunAs(c.platform);
        ASSERT_EQ(service.isLoggedIn, c.signedIn);
        // Held in memory only: a save would put it on the device.
        if (c.alreadyHeld)
            SaveGameManager::instance().saveData.collectedAchievements.push_back(
                GameAchievement::BeatFirstBoss);

        service.EarnAchievement(GameAchievement::BeatFirstBoss, true);

        EXPECT_TRUE(AchievementRig::Held(GameAchievement::BeatFirstBoss));
        EXPECT_EQ(world.log().Has(engine::LogLevel::Info, "Achievement Earned: BeatFirstBoss"), c.logged);
        EXPECT_EQ(static_cast<int>(fakes.gameServices.reports.size()), c.reports);
        if (c.reports) {
            EXPECT_EQ(fakes.gameServices.reports[0].first,
                      AndroidAchievementService::GetId(GameAchievement::BeatFirstBoss));
            // Progress is a percentage, so earning reports the whole of it in one go.
            EXPECT_EQ(fakes.gameServices.reports[0].second, 100.0);
        }
        // Last in the row, since it reloads the save. In the held rows the entry was only pushed
        // into memory, so finding it here would mean that the repeated earning had saved.
        EXPECT_EQ(AchievementRig::Stored(GameAchievement::BeatFirstBoss), c.logged);
    }
}

TEST_F(Achievements, WhatThePhoneEarnedSignedOutIsReportedAfterSignIn) {
    // Signed out when the service starts, so both earnings below have to wait. No
    // authenticateAnswers are queued, and the later SignIn() is expected to succeed.
    fakes.gameServices.authenticated = false;
    auto& service = RunAs(engine::RuntimePlatform::Android);
    service.EarnAchievement(GameAchievement::FirstHueling, true);
    service.EarnAchievement(GameAchievement::ShareADrawing, true);
    EXPECT_TRUE(fakes.gameServices.reports.empty());

    bool finished = false;
    // The flag is checked on the very next line, so the callback has to run before SignIn()
    // returns.
    service.SignIn([&] { finished = true; });
    EXPECT_TRUE(finished);
    ASSERT_TRUE(service.isLoggedIn);
    // A set, so neither the order of the late reports nor a repeated one matters, only that these
    // two ids and no others were sent.
    std::set<std::string> reported;
    for (const auto& [id, percent] : fakes.gameServices.reports) reported.insert(id);
    EXPECT_EQ(reported,
              (std::set<std::string>{AndroidAchievementService::GetId(GameAchievement::FirstHueling),
                                     AndroidAchievementService::GetId(GameAchievement::ShareADrawing)}));
}

TEST_F(Achievements, TheGameServiceIdsAreTwentyDistinctAndNoneBeyond) {
    std::set<std::string> ids;
    // Valid values run from 0 to 19; the checks after the loop take the nearest value outside each
    // end, 20 and -1.
    for (int v = 0; v < 20; ++v) {
        std::string id = AndroidAchievementService::GetId(static_cast<GameAchievement>(v));
        EXPECT_EQ(id.size(), 18u) << v;
        ids.insert(id);
    }
    // Inserting a repeated id adds nothing, so two achievements sharing one would leave fewer than
    // 20.
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(AndroidAchievementService::GetId(static_cast<GameAchievement>(20)), "");
    EXPECT_EQ(AndroidAchievementService::GetId(static_cast<GameAchievement>(-1)), "");
}

TEST_F(Achievements, EarningManyNeedsASignInAndTheBaseSignInMarksIt) {
    auto& service = RunAs(engine::RuntimePlatform::LinuxDesktop);
    // Nobody has signed in yet, so the whole batch is ignored. EarnAchievement() differs: it
    // records on the desktop without a sign-in.
    service.EarnAchievements({GameAchievement::SaveFriend});
    EXPECT_FALSE(Held(GameAchievement::SaveFriend));
    bool finished = false;
    service.SignIn([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(service.isLoggedIn);
    // The achievement refused before the sign-in is accepted now, together with a second one.
    service.EarnAchievements({GameAchievement::SaveFriend, GameAchievement::DefeatEvilInk});
    EXPECT_TRUE(Held(GameAchievement::SaveFriend));
    EXPECT_TRUE(Held(GameAchievement::DefeatEvilInk));
    // Passes no callback, which both SignIn() and SignOut() have to accept.
    service.SignOut({});
    EXPECT_FALSE(service.isLoggedIn);
}

TEST_F(Achievements, ADeclineOnThePhoneOutlastsTheRun) {
    // One queued answer, a refusal, for the first attempt; the SignIn() further down is expected
    // to succeed.
    fakes.gameServices.authenticateAnswers = {false};
    auto& service = RunAs(engine::RuntimePlatform::Android);
    EXPECT_FALSE(service.declinedSignIn);
    service.SignIn({});
    EXPECT_FALSE(service.isLoggedIn);
    // The new run has a new service, so the flag can only have come from the stored preference,
    // not from the object that saw the refusal.
    EXPECT_TRUE(RunAs(engine::RuntimePlatform::Android).declinedSignIn);

    // A sign-out is remembered the same way; the desktop never writes the preference.
    engine::PlayerPrefs::DeleteKey(AchievementService::kDeclinedSignInKey);
    auto& again = RunAs(engine::RuntimePlatform::Android);
    again.SignIn({});
    // Without a real sign-in here the sign-out below would prove nothing, so the test stops if it
    // failed.
    ASSERT_TRUE(again.isLoggedIn);
    again.SignOut({});
    EXPECT_EQ(fakes.gameServices.signOutCount, 1);
    EXPECT_TRUE(RunAs(engine::RuntimePlatform::Android).declinedSignIn);
    // Removed once more, or the phone's sign-out would still be on record and the desktop check
    // would read that instead.
    engine::PlayerPrefs::DeleteKey(AchievementService::kDeclinedSignInKey);
    auto& desktop = RunAs(engine::RuntimePlatform::LinuxDesktop);
    desktop.SignIn({});
    desktop.SignOut({});
    EXPECT_FALSE(RunAs(engine::RuntimePlatform::LinuxDesktop).declinedSignIn);
}

TEST_F(Achievements, ClearingForgetsEveryOneOnTheDevice) {
    auto& service = RunAs(engine::RuntimePlatform::LinuxDesktop);
    service.EarnAchievement(GameAchievement::FirstHueling, true);
    service.EarnAchievement(GameAchievement::SkarrowAllMap, true);
    service.ClearAchievements();
    // Memory is checked first, because Stored() reloads the save; the two checks after it show
    // that the clearing was itself saved.
    EXPECT_TRUE(SaveGameManager::instance().saveData.collectedAchievements.empty());
    EXPECT_FALSE(Stored(GameAchievement::FirstHueling));
    EXPECT_FALSE(Stored(GameAchievement::SkarrowAllMap));
}

TEST_F(Achievements, TheOpenScreenLines) {
    // The desktop only logs a line, while the phone opens the game service's own screen.
    RunAs(engine::RuntimePlatform::LinuxDesktop).OpenAchievements();
    EXPECT_TRUE(world.log().Has(engine::LogLevel::Info, "OPEN ACHIEVEMENTS"));
    RunAs(engine::RuntimePlatform::Android).OpenAchievements();
    EXPECT_EQ(fakes.gameServices.achievementsShown, 1);
}

// ---- the trigger volume ----------------------------------------------------------------------------

class AchievementTriggerTest : public ::testing::Test, public AchievementRig {
protected:
    // Runs after the rig's constructor, so the resets are done. The desktop records an earning
    // without a sign-in, which keeps the game service out of these tests.
    AchievementTriggerTest() { RunAs(engine::RuntimePlatform::LinuxDesktop); }

    engine::SceneObject& Volume(GameAchievement a, const char* tag, bool destroyObject = true) {
        auto& o = world.CreateObject("Volume");
        // A side of 2 reaches 1 unit either way from the centre, so a walker of radius 0.5 placed
        // at that centre lies wholly inside.
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({2, 2, 2});
            b.SetTrigger(true);
        });
        o.AddWith<game::AchievementTrigger>([&](game::AchievementTrigger& t) {
            t.achievement = a;
            t.targetTag = tag;
            t.destroyObjectOnTrigger = destroyObject;
        });
        return o;
    }
    engine::SceneObject& Walker(const char* tag, engine::Vector3 at) {
        auto& o = world.CreateObject("Walker");
        o.tag = tag;
        o.transform().SetPosition(at);
        // Kinematic, so gravity does not carry the walker out of the volume while the frames are
        // stepped.
        o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
        o.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.5f); });
        return o;
    }
};

TEST_F(AchievementTriggerTest, OnlyTheTaggedColliderEarnsAndTheVolumeGoes) {
    // The reference does not keep the object alive: it turns false once the volume is destroyed,
    // which the last check relies on.
    engine::Ref<engine::SceneObject> volume = &Volume(GameAchievement::BacktrackToCastle, "Player");
    Walker("Untagged", {0, 0, 0});
    world.StepFrames(5);
    EXPECT_FALSE(Held(GameAchievement::BacktrackToCastle));
    EXPECT_TRUE(volume);
    Walker("Player", {0, 0, 0});
    world.StepFrames(5);
    EXPECT_TRUE(Held(GameAchievement::BacktrackToCastle));
    // The count matters as much as the earning: several frames of overlap must still give one log
    // line.
    EXPECT_EQ(world.log().Count("Achievement Earned: BacktrackToCastle"), 1);
    EXPECT_FALSE(volume);
}

TEST_F(AchievementTriggerTest, WithoutATagAnyColliderEarnsAndOnlyTheComponentMayGo) {
    engine::Ref<engine::SceneObject> volume = &Volume(GameAchievement::BacktrackToCastle, "", false);
    Walker("Untagged", {0, 0, 0});
    world.StepFrames(5);
    EXPECT_TRUE(Held(GameAchievement::BacktrackToCastle));
    ASSERT_TRUE(volume);
    // With destroyObjectOnTrigger off, only the trigger component goes; the object and its
    // collider stay.
    EXPECT_EQ(volume->Get<game::AchievementTrigger>(), nullptr);
    EXPECT_NE(volume->Get<engine::BoxCollider>(), nullptr);
}

TEST_F(AchievementTriggerTest, OneAlreadyHeldGoesAtCreation) {
    // Recorded before the volumes exist, as the trigger looks at the save by itself: no walker
    // enters here, and one frame is enough for both to go.
    SaveGameManager::instance().saveData.collectedAchievements.push_back(GameAchievement::BacktrackToCastle);
    engine::Ref<engine::SceneObject> whole = &Volume(GameAchievement::BacktrackToCastle, "Player");
    engine::Ref<engine::SceneObject> partly = &Volume(GameAchievement::BacktrackToCastle, "Player", false);
    world.StepFrame();
    EXPECT_FALSE(whole);
    ASSERT_TRUE(partly);
    EXPECT_EQ(partly->Get<game::AchievementTrigger>(), nullptr);
}

}  // namespace
