// The glacier ride: the floe's path, its slide with the player aboard to the crash and the release;
// the glacier rock that spits the sword pencil to the player and lets the floe go only once the
// sword is found and nothing else holds the screen.
#include "game/world/rocks/glacier.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/rocks/choppable_glacier_rock.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace {

using engine::Vector3;
using game::ChoppableGlacierRock;
using game::Glacier;

// Stands in for a goblin asleep below the glacier's path.
struct Sleeper : engine::Component {
    // A count rather than a flag, so that the tests can tell one wake from several.
    int woken = 0;
    void Wake() { ++woken; }
    static void RegisterEntryPoints(engine::EntryPoints<Sleeper> e) { e.add("Wake", &Sleeper::Wake); }
};

// Holds the scene, the floe and one sleeper for the ride tests; the rock tests build on it as
// well.
class GlacierRide : public ::testing::Test {
protected:
    // Must stay declared before the floe, whose initialiser creates an object in this scene's
    // world.
    game::CameraScene s;
    engine::SceneObject& floe = s.world.CreateObject("Glacier");
    Sleeper* goblin = nullptr;

    GlacierRide() {
        game::SaveGameManager::ResetForTests();
        // The body starts dynamic so that the switch to kinematic at the start of the ride, and
        // back at its end, can be seen. Gravity is off so that the player does not fall meanwhile.
        s.player.Get<engine::Rigidbody>()->SetKinematic(false);
        s.player.Get<engine::Rigidbody>()->SetUseGravity(false);
        goblin = &s.world.CreateObject("Goblink").Add<Sleeper>();
    }
    // The save data is shared by the whole process, so a sword collected in one test must not
    // reach the next.
    ~GlacierRide() override { game::SaveGameManager::ResetForTests(); }

    // A path root with children at `points` (the first is the root's own place); `inactive` marks
    // the children switched off.
    engine::Transform& Path(const std::vector<Vector3>& points, std::vector<size_t> inactive = {}) {
        // `points` must not be empty, as its first entry places the root. `inactive` holds indices
        // into `points`, so 2 means the third entry, and 0 has no effect because the root is not a
        // child.
        auto& root = s.world.CreateObject("Path");
        root.transform().SetPosition(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            auto& point = s.world.CreateObject("Point");
            point.transform().SetParent(&root.transform(), false);
            // Set after parenting, as a world position, so the points need no conversion to the
            // root's space.
            point.transform().SetPosition(points[i]);
            if (std::count(inactive.begin(), inactive.end(), i)) point.SetActive(false);
        }
        return root.transform();
    }
    // Adds its components to the one shared floe, so it is meant to be called once per test.
    Glacier& MakeGlacier(engine::Transform& path, Vector3 at = {0, 0, 0}) {
        floe.transform().SetPosition(at);
        floe.Add<engine::AudioSource>();
        return floe.AddWith<Glacier>([&](Glacier& g) {
            g.path = &path;
            g.goblinks = {goblin};
            g.breakAway = engine::AudioClip::Tone("BreakAway", 200, 0.05f);
            g.crash = engine::AudioClip::Tone("Crash", 100, 0.05f);
            g.impacts = {engine::AudioClip::Tone("Impact", 300, 0.05f)};
        });
    }
    // The names of the clips in the order of the mixer's history; they are the names given to the
    // tones in MakeGlacier.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& r : s.world.system<engine::AudioMixer>().history())
            if (r.clip != "") clips.push_back(r.clip);
        return clips;
    }
    // Steps until the floe has reached the path's end (crashed), at most `seconds`.
    void RideToTheEnd(Glacier& glacier, float seconds = 10, float dt = game::CameraScene::kStep) {
        // currentPathPoint counts the points already reached, so the ride is over when it equals
        // the number of points. The time limit ends the loop if the floe never gets there, which
        // leaves the failure to the caller's checks.
        for (float t = 0;
             t < seconds && glacier.currentPathPoint() < static_cast<int>(glacier.pathPoints().size());
             t += dt)
            s.world.StepFrame(dt);
    }
};

TEST_F(GlacierRide, ThePathIsTheRootAndEveryPointUnderItInHierarchyOrderInactiveOnesIncluded) {
    // The index 2 switches off the point at (10, -2, 0), which must still appear in the path.
    engine::Transform& path = Path({{0, 0, 0}, {5, 0, 0}, {10, -2, 0}, {15, -4, 0}}, {2});
    auto& nested = s.world.CreateObject("Nested");
    // Hung under the first child, the nested point must come between (5, 0, 0) and (10, -2, 0): a
    // point's own children are listed before its next sibling.
    nested.transform().SetParent(path.GetChild(0), false);
    nested.transform().SetPosition({7, -1, 0});
    Glacier& glacier = MakeGlacier(path);
    EXPECT_EQ(glacier.pathPoints(),
              (std::vector<Vector3>{{0, 0, 0}, {5, 0, 0}, {7, -1, 0}, {10, -2, 0}, {15, -4, 0}}));
    EXPECT_FALSE(glacier.flowing());
    s.Step(10);
    EXPECT_EQ(floe.transform().position(), Vector3(0, 0, 0));  // resting until the flow starts
}

TEST_F(GlacierRide, TheFloeCarriesThePlayerDownThePathCrashesWakesTheGoblinsAndLetsThePlayerGo) {
    // The player stands one unit above the floe, which starts ten units before the first path
    // point.
    s.player.transform().SetPosition({-10, 1, 0});
    Glacier& glacier = MakeGlacier(Path({{0, 0, 0}, {20, -5, 0}, {40, -10, 0}}), {-10, 0, 0});
    const engine::Quaternion playerTurn = s.player.transform().rotation();
    // The checks that follow run without a frame in between: StartFlow itself must take hold of
    // the player and the camera.
    glacier.StartFlow();
    EXPECT_TRUE(glacier.flowing());
    EXPECT_TRUE(s.player.Get<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(s.player.transform().parent(), &floe.transform());
    EXPECT_TRUE(s.cam->inCutscene);
    EXPECT_EQ(s.cam->targetObject.get(), &floe.transform());

    s.Step(30);
    EXPECT_GT(glacier.speed, 10);  // speeding up
    EXPECT_GT(floe.transform().position().x, -10);
    // Aboard: the player keeps its place on the floe but is never turned with it.
    EXPECT_NEAR(s.player.transform().position().x - floe.transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(s.player.transform().position().y - floe.transform().position().y, 1, 1e-3f);
    // The floe has to be tilted by now, or the next check would prove nothing: a child normally
    // turns with its parent, and the player must not.
    EXPECT_GT(engine::Quat::Angle(floe.transform().rotation(), engine::Quat::Identity()), 1);
    EXPECT_LT(engine::Quat::Angle(s.player.transform().rotation(), playerTurn), 1e-2f);

    RideToTheEnd(glacier);
    // A point counts as reached from a short distance, so the floe may come to rest slightly
    // before the last one.
    EXPECT_LT(engine::Distance(floe.transform().position(), Vector3(40, -10, 0)), 1.0f);
    EXPECT_EQ(goblin->woken, 1);
    EXPECT_TRUE(s.cam->shaking);
    // Three path points give two impacts and one crash, after the single sound of breaking away.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BreakAway", "Impact", "Impact", "Crash"}));
    EXPECT_TRUE(glacier.flowing());  // the crash holds the player a moment

    // The crash holds the player for one second: still held after 0.9 s, free after 1.1 s.
    s.StepSeconds(0.9f);
    EXPECT_TRUE(glacier.flowing());
    EXPECT_TRUE(s.cam->inCutscene);
    s.StepSeconds(0.2f);
    EXPECT_FALSE(glacier.flowing());
    EXPECT_FALSE(s.player.Get<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(s.player.transform().parent(), nullptr);
    EXPECT_FALSE(s.cam->inCutscene);
    EXPECT_EQ(s.screen.back(), "skip button off");
    // Searched in the whole log, because the skip button's entry comes last.
    EXPECT_NE(std::find(s.screen.begin(), s.screen.end(), "letterbox off, UI"), s.screen.end());
    auto* player = s.player.Get<game::Player>();
    EXPECT_TRUE(player->allowMovement());
    // Still one: neither the hold nor the release wakes the goblin again.
    EXPECT_EQ(goblin->woken, 1);

    const Vector3 rest = floe.transform().position();
    s.Step(20);
    EXPECT_EQ(floe.transform().position(), rest);
}

TEST_F(GlacierRide, TheSpeedClimbsFiveUnitsASecondAndStopsAtTheLimitWithinOneStep) {
    // The path is far longer than the ride lasts, so the floe cannot crash before the speed limit
    // is tested.
    Glacier& glacier = MakeGlacier(Path({{0, 0, 0}, {500, 0, 0}}));
    glacier.maxSpeed = 12;
    glacier.StartFlow();
    s.StepSeconds(0.2f);
    // From a starting speed of 10, 0.2 s at 5 units a second adds 1.
    EXPECT_NEAR(glacier.speed, 11, 1e-3f);
    s.StepSeconds(1);
    EXPECT_GE(glacier.speed, 12);
    // The speed may pass the limit by the gain of one step, 5 * kStep, and then stays there; it is
    // not cut back to exactly 12.
    EXPECT_LT(glacier.speed, 12 + 5 * game::CameraScene::kStep + 1e-4f);
}

TEST_F(GlacierRide, LongFramesAtFullSpeedStillBringTheFloeToEachPoint) {
    // At 50 units a second a frame of 0.05 s moves 2.5 units, more than twice the reach of a point.
    Glacier& glacier = MakeGlacier(Path({{0, 0, 0}, {9, 0, 0}, {18, 0, 0}}));
    // Set before StartFlow, which must keep it, so that the floe is at full speed from the first
    // frame.
    glacier.speed = 50;
    glacier.StartFlow();
    // 18 units at this speed take about 0.36 s. The 5 s only bound a floe that circles a point
    // without ever reaching it.
    RideToTheEnd(glacier, 5, 0.05f);
    EXPECT_EQ(glacier.currentPathPoint(), 3);
    EXPECT_EQ(goblin->woken, 1);
}

TEST_F(GlacierRide, AFloeWithoutAPathCrashesAtOnceAndLetsThePlayerGo) {
    // Added bare: no path, clips, goblins or audio source, and the flow must cope without them.
    Glacier& glacier = floe.Add<Glacier>();
    glacier.StartFlow();
    s.Step();
    // With no points, index 0 already equals their number, so the floe counts as arrived on its
    // first frame.
    EXPECT_EQ(glacier.currentPathPoint(), 0);
    // The usual one-second hold after the crash applies here too.
    s.StepSeconds(1.1f);
    EXPECT_FALSE(glacier.flowing());
    EXPECT_EQ(s.player.transform().parent(), nullptr);
}

// --- the glacier rock ---------------------------------------------------------------------------------

class GlacierRock : public GlacierRide {
protected:
    // These are null until MakeRock has run, and the pencil stays null when the rock is made
    // without one.
    Glacier* glacier = nullptr;
    game::CollectPencil* pencil = nullptr;
    engine::Animator* crack = nullptr;

    // A controller with no states to play, only the parameters of a cracking rock, so the tests
    // can read back HP and Dead.
    static std::shared_ptr<const engine::AnimatorController> CrackController() {
        auto c = std::make_shared<engine::AnimatorController>("Crack");
        c->AddLayer("Base");
        c->AddFloat("HP", 1).AddBool("Dead").AddTrigger("Hit");
        return c;
    }

    // The rock at (10, 0, 0), the pencil frozen in it, the glacier on a short path.
    ChoppableGlacierRock& MakeRock(bool withPencil = true) {
        glacier = &MakeGlacier(Path({{0, 0, 0}, {30, 0, 0}}));
        auto& object = s.world.CreateObject("GlacierRock");
        object.transform().SetPosition({10, 0, 0});
        auto& ice = s.world.CreateObject("Ice");
        ice.transform().SetParent(&object.transform(), false);
        crack = &ice.Add<engine::Animator>(CrackController());
        // The collider sits on the ice child beside the animator; the rock's death must switch it
        // off there.
        ice.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        if (withPencil) {
            auto& p = s.world.CreateObject("SwordPencil");
            p.transform().SetPosition({10, 2, 0});
            // Turned by 90 degrees, so that the turning back during the flight can be measured.
            p.transform().SetRotation(engine::Quat::Euler(0, 0, 90));
            p.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
            pencil = &p.AddWith<game::CollectPencil>(
                [](game::CollectPencil& c) { c.type = game::DrawingType::Sword; });
        }
        auto& rock = object.AddWith<ChoppableGlacierRock>([&](ChoppableGlacierRock& r) {
            r.maxHealth = 6;
            r.supportedToolTypes = {game::ToolType::Pickaxe};
            r.glacier = glacier;
            r.swordPencil = pencil;
            r.animators = {crack};
        });
        s.Step();
        return rock;
    }
    // The damage lands in the one step taken here. The death follows a frame later, so tests that
    // need a dead rock step once more.
    void Hit(ChoppableGlacierRock& rock, float power) {
        rock.Interact(game::ToolType::Pickaxe, power, game::OlvexColor::None, nullptr);
        s.Step();
    }
    game::Player& player() { return *s.player.Get<game::Player>(); }
    // Reads the save data rather than the pencil: being picked up and being found are separate
    // moments.
    bool SwordFound() {
        const auto& p = game::SaveGameManager::instance().saveData.collectedPencils;
        return std::find(p.begin(), p.end(), game::DrawingType::Sword) != p.end();
    }
};

TEST_F(GlacierRock, HitsCrackTheIceOnItsOwnAnimatorsAndBelowFifteenPercentItBreaks) {
    ChoppableGlacierRock& rock = MakeRock();
    EXPECT_FALSE(crack->enabled());
    EXPECT_FALSE(pencil->collider->enabled());  // frozen in: not to be picked up

    Hit(rock, 2);
    EXPECT_TRUE(crack->enabled());
    EXPECT_TRUE(rock.animsActive());
    EXPECT_NEAR(crack->GetFloat("HP"), 4.0f / 6.0f, 1e-5f);
    // 0.8 of 6 is left, about 13 %, which is below the limit, so the health drops straight to 0.
    Hit(rock, 3.2f);
    EXPECT_FLOAT_EQ(rock.hp(), 0);
    EXPECT_FLOAT_EQ(crack->GetFloat("HP"), 0);
    s.Step();
    EXPECT_TRUE(rock.dead);
    EXPECT_TRUE(crack->GetBool("Dead"));
    EXPECT_FALSE(crack->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(rock.spittingSword());
}

TEST_F(GlacierRock, ThePencilFliesInAnArcToThePlayerIsCollectedAndOnlyThenTheGlacierGoes) {
    s.player.transform().SetPosition({0, 0, 0});
    ChoppableGlacierRock& rock = MakeRock();
    Hit(rock, 6);
    s.Step();  // the rock dies
    ASSERT_TRUE(rock.dead);
    // The player is held from the rock's death on, long before the ride starts.
    EXPECT_FALSE(player().allowMovement());

    // Half way, the pencil is 5 units above the line from the rock to the player, half turned back.
    s.StepSeconds(0.375f - game::CameraScene::kStep);
    // The flight takes 0.75 s. The step subtracted above stands for the frame already run when the
    // rock died.
    const Vector3 mid = pencil->transform().position();
    EXPECT_NEAR(mid.x, 5, 0.2f);
    // The pencil starts at height 2 and the player is at 0, so the straight line is at 1 half way,
    // and the arc adds 5. In x it is half way from 10 to 0.
    EXPECT_NEAR(mid.y, 1 + 5, 0.1f);
    EXPECT_NEAR(pencil->transform().eulerAngles().z, 45, 3);

    // Brings the flight to about 0.775 s, just past its end.
    s.StepSeconds(0.4f);
    EXPECT_FALSE(rock.spittingSword());
    EXPECT_TRUE(pencil->pickedUp);
    EXPECT_TRUE(pencil->collider->enabled());

    // The glacier waits for the sword to be found (the pencil's 2.5 s), then 0.75 s more.
    s.StepSeconds(2.4f);
    EXPECT_FALSE(SwordFound());
    EXPECT_FALSE(glacier->flowing());
    player().EnableMovement();  // anything that lets the player go meanwhile is undone
    // One frame is enough to take the movement away again, so the hold is renewed while waiting
    // rather than set once.
    s.Step();
    EXPECT_FALSE(player().allowMovement());
    // Passes the 2.5 s the pencil needs after being picked up.
    s.StepSeconds(0.2f);
    ASSERT_TRUE(SwordFound());
    EXPECT_TRUE(game::SaveGameManager::instance().saveData.sketchbookCollected);
    // The sword is found but the further 0.75 s are not over; the next 0.45 s complete them.
    s.StepSeconds(0.3f);
    EXPECT_FALSE(glacier->flowing());
    s.StepSeconds(0.45f);
    EXPECT_TRUE(glacier->flowing());
    EXPECT_FALSE(player().allowMovement());
}

TEST_F(GlacierRock, WithoutAPencilTheRideWaitsForTheSwordAndForAFreeScreenAtFullSpeed) {
    ChoppableGlacierRock& rock = MakeRock(false);
    Hit(rock, 6);
    s.Step();
    ASSERT_TRUE(rock.dead);
    EXPECT_FALSE(rock.spittingSword());
    // Much longer than the 0.75 s delay, so only the lacking sword can be holding the glacier.
    s.StepSeconds(3);
    EXPECT_FALSE(glacier->flowing());  // no sword yet

    // Written straight into the save data, as there is no pencil to collect. The rock has to look
    // there and not at its own pencil.
    game::SaveGameManager::instance().saveData.collectedPencils.push_back(game::DrawingType::Sword);
    s.cam->inCutscene = true;  // a cinematic runs: the player is the camera's, left alone
    player().EnableMovement();
    s.StepSeconds(2);
    EXPECT_FALSE(glacier->flowing());
    // During a cutscene the rock must not take the movement away, unlike in the wait tested above.
    EXPECT_TRUE(player().allowMovement());

    s.cam->inCutscene = false;
    s.world.time().timeScale = 0.5f;  // slowed, as while drawing
    s.StepSeconds(2);
    EXPECT_FALSE(glacier->flowing());
    // With the cutscene over the player is held again, even though the slowed time still keeps the
    // ride back.
    EXPECT_FALSE(player().allowMovement());

    s.world.time().timeScale = 1;
    // The 0.75 s start only now that the sword is found, the screen is free and time runs at full
    // speed. Had the earlier waits counted, the glacier would already be flowing after these 0.7
    // s.
    s.StepSeconds(0.7f);
    EXPECT_FALSE(glacier->flowing());
    s.StepSeconds(0.1f);
    EXPECT_TRUE(glacier->flowing());
}

}  // namespace
