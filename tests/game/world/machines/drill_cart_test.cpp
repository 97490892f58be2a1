// The drill cart on the hand-built mine: launch boost, stuck launches, curves, the turnaround at the
// end of the line, and the layouts that end a run early.
#include <gtest/gtest.h>

#include "engine/math/quaternion.hpp"
#include "tests/game/world/machines/mine_fixture.hpp"

namespace mine_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(DrillCart, ALaunchStartsFastAndTheBoostDecays) {
    Mine m;
    m.Launch();
    EXPECT_TRUE(m.cart->moving);
    EXPECT_FLOAT_EQ(m.cart->moveTime - m.cart->moveTimeModifier(), 0.25f) << "a quarter second a piece";
    EXPECT_EQ(m.cart->currentTrack.get(), m.straightA);
    const float first = m.Until([&] { return m.cart->currentTrack.get() == m.rail; });
    EXPECT_NEAR(first, 0.38f, 1.5f * kFrame);
    EXPECT_GT(m.cart->moveTimeModifier(), 0);
    EXPECT_LT(m.cart->moveTimeModifier(), 0.75f);
}

TEST(DrillCart, LaunchedStuckNothingMovesUntilFreedThenItStartsSlowly) {
    Mine m;
    m.cart->stuck = true;
    m.Launch();
    EXPECT_FLOAT_EQ(m.cart->moveTime - m.cart->moveTimeModifier(), 1.75f);
    m.world.StepSeconds(1);
    EXPECT_EQ(m.cart->transform().position(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(m.cart->moveTimeModifier(), -0.75f) << "the boost waits too";
    EXPECT_TRUE(m.cart->stuckParticlesOn());
    EXPECT_FLOAT_EQ(m.cartAnim->speed, 0.5f);
    m.cart->stuck = false;
    const float first = m.Until([&] { return m.cart->currentTrack.get() == m.rail; });
    EXPECT_NEAR(first, 1.38f, 1.5f * kFrame);
    EXPECT_FALSE(m.cart->stuckParticlesOn());
    EXPECT_FLOAT_EQ(m.cartAnim->speed, 1);
}

TEST(DrillCart, ACurveStraightIntoACurveEndsPastTheCutoffAndTheNextStartsPartWayIn) {
    Mine m(true, true);
    ASSERT_TRUE(m.rail->switchPosition);
    m.Launch();
    m.Until([&] { return m.cart->currentTrack.get() == m.curve1; });
    ASSERT_TRUE(m.cart->lastTrackWasCurved());
    float lastT = 0;
    while (m.cart->currentTrack.get() == m.curve1) {
        lastT = m.cart->moveTimer / (m.cart->moveTime - m.cart->moveTimeModifier());
        m.world.StepFrame();
    }
    ASSERT_EQ(m.cart->currentTrack.get(), m.curve2);
    EXPECT_GT(lastT, 0.64f - 0.02f) << "the last step before the cutoff";
    EXPECT_LE(lastT, 0.64f);
    EXPECT_FLOAT_EQ(m.cart->moveTimer, 0.36f);
    // Curve 2's arc keeps the cart off the straight lines between the centres, and it ends at End.
    m.Until([&] { return !m.cart->moving; });
    EXPECT_LT(engine::Distance(m.cart->transform().position(), m.end->center()), 1e-3f);
}

TEST(DrillCart, ACartStillSlowFromAStuckLaunchEndsCurveAfterCurveWithoutStalling) {
    Mine m(true, true);
    m.cart->stuck = true;
    m.Launch();
    m.cart->stuck = false;
    // Five pieces, three of them curves, starting at 1.75 s a piece: a run of about 6 s. A curve
    // that ended only at `moveTime` would wait there until the slow start had worn off.
    const float run = m.Until([&] { return !m.cart->moving; });
    EXPECT_LT(run, 7.5f);
    EXPECT_LT(engine::Distance(m.cart->transform().position(), m.end->center()), 1e-3f);
}

TEST(DrillCart, ACurveRunsInArcsAboutItsPivotAtHalfSpeed) {
    Mine m(false);
    // A line of its own: a launcher, a straight, a bend turning down, two straights below.
    m.Piece("Launch 2", TrackType::Launcher, {100, 0, 0});
    m.Piece("Straight", TrackType::Straight, {107.5f, 0, 0});
    TrackPiece& bend = m.Piece("Bend", TrackType::Curved, {115, 0, 0});
    m.Piece("Below", TrackType::Straight, {115, 0, -7.5f}, 90);
    TrackPiece& last = m.Piece("Last", TrackType::Straight, {115, 0, -15}, 90);
    DrillCart& cart = m.Cart({100, 0, 0});
    m.world.StepFrame();
    cart.moveTrigger = true;
    m.Until([&] { return cart.currentTrack.get() == &bend; });
    // Leaving (107.5, 0, 0) for (115, 0, -7.5): the outer corner is the bend's centre, the inner one
    // (107.5, 0, -7.5), the pivot 30 % of the way from the inner toward the outer.
    const Vector3 pivot = cart.targetPos;
    EXPECT_NEAR(pivot.x, 107.5f + 7.5f * 0.3f, 1e-4f);
    EXPECT_NEAR(pivot.z, -7.5f + 7.5f * 0.3f, 1e-4f);
    const float timer = cart.moveTimer;
    m.world.StepFrame();
    EXPECT_NEAR(cart.moveTimer - timer, kFrame * 0.5f, 1e-5f) << "curves take twice as long";
    // In the middle half the cart is on the arc: its distance to the pivot is the radius.
    const auto t = [&] { return cart.moveTimer / (cart.moveTime - cart.moveTimeModifier()); };
    m.Until([&] { return t() > 0.3f; });
    while (t() < 0.7f && cart.currentTrack.get() == &bend) {
        EXPECT_NEAR(engine::Distance(cart.transform().position(), pivot), 7.5f * 0.7f, 0.01f) << t();
        m.world.StepFrame();
    }
    m.Until([&] { return !cart.moving; });
    EXPECT_EQ(cart.transform().position(), last.center());
}

TEST(DrillCart, AtTheEndOfTheLineItSnapsTurnsForTwoSecondsAndFlipsItsDrill) {
    Mine m;
    m.Launch();
    m.Until([&] { return !m.cart->moving; });
    EXPECT_EQ(m.cart->transform().position(), m.straightB->center());
    EXPECT_TRUE(m.cart->rotating);
    EXPECT_TRUE(m.cartAnim->GetTrigger("Rotate"));
    EXPECT_TRUE(m.cartAnim->GetBool("Rotating"));
    const Vector3 particles = m.drillParticles->transform().localPosition();
    const Vector3 centre = m.cartBox->center();
    const float turn = m.Until([&] { return !m.cart->rotating; });
    EXPECT_NEAR(turn, 2, 1.5f * kFrame);
    EXPECT_TRUE(m.cart->backwards);
    EXPECT_FALSE(m.cartAnim->GetTrigger("Rotate"));
    EXPECT_EQ(m.drillParticles->transform().localPosition(),
              Vector3(-particles.x, particles.y, -particles.z));
    EXPECT_EQ(m.cartBox->center(), Vector3(centre.x, centre.y, -centre.z));
    // Launched back, it runs to the other end of the line.
    m.Launch();
    m.Until([&] { return !m.cart->moving; });
    EXPECT_EQ(m.cart->transform().position(), m.launcher->center());
}

TEST(DrillCart, ALauncherFollowedByACurveStartsFromTheCurve) {
    Mine m(false);
    // A second line far away: a launcher, a curve turning down, a straight below it.
    TrackPiece& launch = m.Piece("Launch 2", TrackType::Launcher, {100, 0, 0});
    TrackPiece& bend = m.Piece("Bend", TrackType::Curved, {107.5f, 0, 0});
    TrackPiece& below = m.Piece("Below", TrackType::Straight, {107.5f, 0, -7.5f}, 90);
    DrillCart& cart = m.Cart({100, 0, 0});
    m.world.StepFrame();
    ASSERT_EQ(bend.neighborTrack1.get(), &launch);
    ASSERT_TRUE(bend.neighborTrack2.get() == &below);
    cart.moveTrigger = true;
    m.world.StepFrame();
    EXPECT_EQ(cart.startPos, bend.center());
    EXPECT_EQ(cart.currentTrack.get(), &below);
    m.Until([&] { return !cart.moving; });
    EXPECT_EQ(cart.transform().position(), below.center());
}

TEST(DrillCart, ACurveAtTheEndOfALineEndsTheRunAtItsCentre) {
    Mine m(false);
    TrackPiece& launch = m.Piece("Launch 2", TrackType::Launcher, {100, 0, 0});
    TrackPiece& straight = m.Piece("Straight", TrackType::Straight, {107.5f, 0, 0});
    TrackPiece& last = m.Piece("Last Curve", TrackType::Curved, {115, 0, 0});
    DrillCart& cart = m.Cart({100, 0, 0});
    m.world.StepFrame();
    ASSERT_EQ(straight.neighborTrack1.get(), &launch);
    cart.moveTrigger = true;
    m.Until([&] { return cart.rotating; });
    EXPECT_FALSE(cart.moving);
    EXPECT_EQ(cart.transform().position(), last.center());
}

TEST(DrillCart, APieceWithNothingAfterItLeavesTheCartWhereItIs) {
    Mine m(false);
    TrackPiece& alone = m.Piece("Alone", TrackType::Launcher, {200, 0, 0});
    DrillCart& cart = m.Cart({201, 0, 0});
    m.world.StepFrame();
    cart.moveTrigger = true;
    m.world.StepFrames(3);
    EXPECT_FALSE(cart.moving);
    EXPECT_EQ(cart.transform().position(), alone.center());
}

TEST(DrillCart, ItFacesTheWayItTravels) {
    Mine m;
    m.Launch();
    m.world.StepFrames(10);
    const Vector3 facing = m.cart->transform().forward();
    EXPECT_GT(facing.x, 0.99f) << "its drill end points down the line";
}

TEST(DrillCart, PiecesTornUpUnderARunningCartEndItsRunAndTheWorldGoesOn) {
    Mine m(true, true);
    m.Launch();
    m.Until([&] { return m.cart->currentTrack.get() == m.curve1; });
    // The rest of the line goes mid-curve: the curve ends the run where it is.
    m.world.Destroy(&m.curve2->sceneObject());
    m.world.Destroy(&m.end->sceneObject());
    m.Until([&] { return !m.cart->moving; }, 600);
    EXPECT_FALSE(m.cart->moving);
    // The piece under the cart goes too, then the cart itself; the pieces left step on.
    m.world.Destroy(&m.curve1->sceneObject());
    m.world.StepFrames(3);
    m.cart->moveTrigger = true;
    m.world.StepFrames(3);
    m.world.Destroy(&m.cart->sceneObject());
    m.rail->switchPosition = false;
    m.world.StepFrames(3);
    EXPECT_EQ(m.rail->neighborTrack3.get(), nullptr) << "a piece that went reads as none";
}

}  // namespace
}  // namespace mine_test
