// Lift carts swinging between their stops, the loop-around behind a fade and the pipe puncture.
#include "game/world/machines/lift_cart.hpp"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.hpp"
#include "game/world/machines/lift_zone.hpp"
#include "game/world/machines/pipe_puncture_animation.hpp"
#include "game/world/world_screen.hpp"
#include "tests/game/world/machines/lifts_fixture.hpp"

namespace lifts_test {
namespace {

using game::LiftCart;
using game::LiftZone;
using game::PipePunctureAnimation;

// Records the rewards it is asked to give, so a test can see what was given and when. The other
// calls have no effect.
struct Screen : engine::Component, game::WorldScreen {
    std::vector<std::string> secrets;
    void OnCreate() override { world().providers().Offer<game::WorldScreen>(*this); }
    bool ShowFirstCollectPopup(game::CollectibleType) override { return false; }
    void ShowChapterComplete() override {}
    void CarryHeartRefillOver() override {}
    void MarkPageUnlocked() override {}
    void GiveSecretStickman(const std::string& text) override { secrets.push_back(text); }
};

// Six points 10 apart along x and `carts` carts under the zone, cart i on point i.
struct Line : Lifts {
    LiftZone* zone = nullptr;
    std::vector<LiftCart*> carts;
    std::vector<engine::SceneObject*> walls;
    PipePunctureAnimation* pipe = nullptr;
    Screen* screen = nullptr;
    engine::SceneObject* barrier = nullptr;

    // The zone is added last, after the points, carts, seats and walls exist, because it works on
    // the carts that already hang below its object.
    explicit Line(int cartCount = 3, const char* reward = "Drawing Data/LiftSecret") {
        screen = &world.CreateObject("Screen").Add<Screen>();
        engine::SceneObject& z = world.CreateObject("Lift Zone");
        barrier = &world.CreateObject("Barrier");
        engine::SceneObject& p = world.CreateObject("Pipe");
        pipe = &p.Add<PipePunctureAnimation>();
        std::vector<engine::Ref<engine::Transform>> points;
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject& point = world.CreateObject("Point");
            point.transform().SetPosition({10.0f * i, 20, 0});
            points.emplace_back(&point.transform());
        }
        for (int i = 0; i < cartCount; ++i) {
            engine::SceneObject& c = world.CreateObject("Cart");
            c.transform().SetParent(&z.transform());
            // Positions are set in world space after the parenting, so cart 2 stands at x = 20,
            // exactly on point 2.
            c.transform().SetPosition({10.0f * i, 20, 0});
            engine::SceneObject& t = world.CreateObject("Seat");
            t.transform().SetParent(&c.transform(), false);
            // Each seat's trigger is a child of its cart. The tests set the player's presence on
            // it directly, so no physical contact is needed to board.
            t.Add<game::PlayerTrigger>();
            engine::SceneObject& wall = world.CreateObject("Wall");
            wall.transform().SetParent(&c.transform(), false);
            walls.push_back(&wall);
            carts.push_back(&c.AddWith<LiftCart>([&](LiftCart& cart) { cart.wallCollider = wall; }));
        }
        zone = &z.AddWith<LiftZone>([&](LiftZone& lz) {
            lz.liftPoints = points;
            lz.pipeAnimation = *pipe;
            lz.entranceBarriers = {engine::Ref<engine::SceneObject>(*barrier)};
            lz.rewardDrawing = reward;
        });
        world.StepFrame();
    }
    // Marks the player as seated without moving it. The mark stays set until a test clears it, so
    // one boarding lasts over several legs.
    void Board(LiftCart& cart) { cart.trigger()->SetPlayerIsPresent(true); }
    // Frames of 1/60 s until the zone's `moving` becomes `moving`, and one more for the carts,
    // which step before their zone; the seconds until the change.
    float UntilMoving(bool moving) {
        // The limit of 1000 frames, under 17 seconds, ends the wait if the zone never changes, and
        // the caller's check on the time or state then fails instead of the test hanging.
        int frames = 0;
        while (zone->moving != moving && frames < 1000) {
            world.StepFrame();
            ++frames;
        }
        world.StepFrame();
        // The extra frame for the carts is not counted: 120 frames until the change give 2.0
        // seconds. The tests' tolerance of 0.05 is three frames.
        return frames / 60.0f;
    }
};

// Timing and route of one cart: each stop comes 2 seconds after setting off and lasts 2.5 seconds,
// and after the last point the cart starts over from the first.
TEST(LiftZone, LegsOfTwoSecondsAndPausesOfTwoAndAHalfAlongThePointsAndBackToTheStart) {
    Line l;
    LiftCart& cart = *l.carts[0];
    EXPECT_EQ(cart.targetIndex(), 1);
    EXPECT_NEAR(l.UntilMoving(false), 2.0f, 0.05f);
    EXPECT_FALSE(l.barrier->activeSelf()) << "the barriers fall in a pause";
    // The pause also sets the pipe's idle flag, the signal that starts its own cycle of waiting
    // and growing.
    EXPECT_TRUE(l.pipe->isIdle);
    EXPECT_NEAR(l.UntilMoving(true), 2.5f, 0.05f);
    EXPECT_TRUE(l.barrier->activeSelf());
    // Legs 0->1, 1->2, ..., 4->5, then 0->1 again.
    std::vector<int> targets{cart.targetIndex()};
    // The list already holds 2, because one leg and one pause are over. Five more rounds add 3, 4,
    // 5, then 1 after the jump to point 0, then 2.
    for (int leg = 0; leg < 5; ++leg) {
        l.UntilMoving(false);
        l.UntilMoving(true);
        targets.push_back(cart.targetIndex());
    }
    EXPECT_EQ(targets, (std::vector<int>{2, 3, 4, 5, 1, 2}));
    EXPECT_NEAR(cart.transform().position().x, 10, 0.2f) << "on its way from point 1";
}

// A rider is attached for the leg and released at the stop. Its height above the cart is measured
// again at each departure, so a player who moved during the pause isn't pulled back to the old
// height.
TEST(LiftCart, TheRiderIsReleasedAtEachStopAndTakenAgainWithItsHeightTakenAnew) {
    Line l;
    LiftCart& cart = *l.carts[1];
    l.UntilMoving(false);
    l.Board(cart);
    // The player is parented to the cart for a moment, just to place it 0.5 above the cart's
    // origin. Going back to its home parent keeps that place, so the cart still has to pick it up
    // itself.
    l.player->transform().SetParent(&cart.transform());
    l.player->transform().SetLocalPosition({0, 0.5f, 0});
    l.player->transform().SetParent(&l.home->transform());
    l.UntilMoving(true);
    EXPECT_TRUE(cart.carrying);
    EXPECT_EQ(l.player->transform().parent(), &cart.transform());
    EXPECT_NEAR(cart.localY(), 0.5f, 0.05f) << "the cart swings a little";
    l.UntilMoving(false);
    EXPECT_FALSE(cart.carrying);
    EXPECT_EQ(l.player->transform().parent(), &l.home->transform());
    // Raising the player by 0.25 during the pause makes 0.75 in all. A cart that reused the first
    // height would still show 0.5.
    l.player->transform().SetLocalPosition(l.player->transform().localPosition() + Vector3(0, 0.25f, 0));
    l.UntilMoving(true);
    EXPECT_TRUE(cart.carrying);
    EXPECT_NEAR(cart.localY(), 0.75f, 0.05f);
}

// A carried body that kept gathering speed under gravity would shoot downward on release, so the
// cart must let it go at rest.
TEST(LiftCart, TheRiderIsLetGoAtRestNotWithTheFallItWouldHaveGatheredOnTheLeg) {
    Line l;
    LiftCart& cart = *l.carts[1];
    l.player->rigidbody->SetKinematic(false);  // a falling body, as the level's figure is
    l.player->rigidbody->SetUseGravity(true);
    l.UntilMoving(false);
    l.Board(cart);
    l.UntilMoving(true);
    ASSERT_TRUE(cart.carrying);
    l.UntilMoving(false);
    ASSERT_FALSE(cart.carrying);
    // At 9.8 units per second squared a leg of 2 seconds would end near -20. The bound of -1
    // leaves room for the one free frame, about -0.16, that UntilMoving adds.
    EXPECT_GT(l.player->rigidbody->velocity().y, -1)
        << "a leg's worth of falling would drop it through the floor";
}

// With a single cart, walls[0] is the wall of the cart being watched. It must open at point 1 and
// close again for every leg and every other stop.
TEST(LiftCart, TheWallOpensOnlyAtPointOneAndTheLastPointJumpsToTheStart) {
    Line l(1);
    LiftCart& cart = *l.carts[0];
    l.UntilMoving(false);  // resting at point 1
    EXPECT_FALSE(l.walls[0]->activeSelf());
    l.UntilMoving(true);
    EXPECT_TRUE(l.walls[0]->activeSelf());
    // Goes through the rests at points 2 to 5. The last departure is the jump, so the loop ends
    // with the cart just setting off from point 0 toward point 1.
    for (int stop = 2; stop <= 5; ++stop) {
        l.UntilMoving(false);
        EXPECT_TRUE(l.walls[0]->activeSelf()) << stop;
        l.UntilMoving(true);
    }
    EXPECT_EQ(cart.targetIndex(), 1);
    EXPECT_LT(cart.transform().position().x, 1) << "from point 5 back to point 0";
}

// With three carts, the rider goes from 0 to 2, from 1 to 0 and from 2 to 1, which is (from + 2) %
// 3.
TEST(LiftCart, AdvancePlayerHandsTheRiderTwoCartsOnWrappingRound) {
    for (const int from : {0, 1, 2}) {
        Line l;
        LiftCart& cart = *l.carts[static_cast<size_t>(from)];
        // Attaches the player directly, with its old parent, rotation and height, so the handover
        // can be tried without waiting for a stop.
        cart.AttachPlayer(&l.home->transform(), engine::Quat::Identity(), 0.5f);
        l.player->transform().SetLocalPosition({0.25f, 0.5f, 0});
        cart.AdvancePlayer();
        LiftCart& next = *l.carts[static_cast<size_t>((from + 2) % 3)];
        EXPECT_EQ(l.player->transform().parent(), &next.transform()) << from;
        EXPECT_TRUE(next.carrying);
        EXPECT_FALSE(cart.carrying);
        // The local position survives unchanged, so the player keeps its seat relative to the new
        // cart and no jump shows against it.
        EXPECT_EQ(l.player->transform().localPosition(), Vector3(0.25f, 0.5f, 0));
        EXPECT_FLOAT_EQ(next.localY(), 0.5f);
    }
}

// Rides to the last point until the zone has counted three loops. Both runs must get that far;
// they differ in whether a secret is handed out.
TEST(LiftCart, RidingToTheLastPointLoopsBehindAFadeAndTheThirdLoopGivesTheRewardHalfASecondAfter) {
    for (const bool withReward : {true, false}) {
        Line l(3, withReward ? "Drawing Data/LiftSecret" : "");
        int loops = 0;
        // The limit is 3600 frames, one minute at 60 frames a second, so a zone that stops
        // counting loops fails the check after it instead of running on.
        for (int frame = 0; frame < 60 * 60 && loops < 3; ++frame) {
            // The player sits in whichever cart heads to the last point.
            for (LiftCart* c : l.carts) {
                // Presence changes only during pauses, so no rider is added or taken away in the
                // middle of a leg.
                if (!l.zone->moving) c->trigger()->SetPlayerIsPresent(c->targetIndex() == 5);
            }
            const int before = l.zone->timesLoopedAround;
            l.world.StepFrame();
            if (l.zone->timesLoopedAround != before) loops = l.zone->timesLoopedAround;
        }
        ASSERT_EQ(loops, 3) << withReward;
        EXPECT_TRUE(l.screen->secrets.empty()) << "not yet";
        // Together with the next step this brackets the half second: no reward 0.4 seconds after
        // the third loop, the reward by 0.6.
        l.world.StepSeconds(0.4f);
        EXPECT_TRUE(l.screen->secrets.empty());
        l.world.StepSeconds(0.2f);
        EXPECT_EQ(l.screen->secrets, withReward ? std::vector<std::string>{"Drawing Data/LiftSecret"}
                                                : std::vector<std::string>{});
    }
}

// One cycle in seconds after isIdle is set: still waiting at 0.9, growing or full at 1.1, full at
// 1.6, held at 2.0 and back at rest by 5.0. Two frame rates show that this depends on time, not on
// the number of frames.
TEST(PipePuncture, AfterEachStopItWaitsHoldsAndSinksBackAtThirtyAndSixtyFrames) {
    for (const float fps : {30.0f, 60.0f}) {
        Lifts l(false);
        engine::SceneObject& o = l.world.CreateObject("Pipe");
        auto& pipe = o.Add<PipePunctureAnimation>();
        l.world.StepFrame(1 / fps);
        // The second cycle shows that the pipe has cleared its own state at rest and can be
        // started again by the same flag.
        for (int cycle = 0; cycle < 2; ++cycle) {
            pipe.isIdle = true;
            l.world.StepSeconds(0.9f, 1 / fps);
            EXPECT_FALSE(pipe.extending()) << fps << " waits a second";
            l.world.StepSeconds(0.2f, 1 / fps);
            // Either state will do here, since growth that has just begun may already have reached
            // its full height at the longer frame step.
            EXPECT_TRUE(pipe.extending() || pipe.scaledMax()) << fps;
            l.world.StepSeconds(0.5f, 1 / fps);
            ASSERT_TRUE(pipe.scaledMax()) << fps << " it reaches its own full height";
            // The scale along y grows from 1 at rest to 4 and must land on both values exactly, so
            // the end of each move has to set the value and not overshoot by part of a frame.
            EXPECT_FLOAT_EQ(o.transform().localScale().y, 4);
            l.world.StepSeconds(0.4f, 1 / fps);
            EXPECT_FALSE(pipe.retracting()) << fps << " holds a second";
            // Three seconds cover the rest of the hold and the whole way back down.
            l.world.StepSeconds(3, 1 / fps);
            EXPECT_FALSE(pipe.scaledMax()) << fps << " back at rest";
            EXPECT_FLOAT_EQ(o.transform().localScale().y, 1);
        }
    }
}

}  // namespace
}  // namespace lifts_test
