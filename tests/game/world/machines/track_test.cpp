// Rail pieces: neighbours found by where their ends must be, the way on through plain pieces and a
// switch, and a cart re-routed when the switch flips under way.
#include <gtest/gtest.h>

#include "tests/game/world/machines/mine_fixture.hpp"

namespace mine_test {
namespace {

// The expected neighbours form a closed set: each link between two pieces appears from both sides,
// such as Straight A naming the switch as its second neighbour and the switch naming Straight A as
// its first. A link found in one direction only therefore fails. nullptr marks an open end.
TEST(Tracks, PiecesFindTheirNeighboursWhereTheirEndsMustBe) {
    Mine m(false);
    struct Case {
        TrackPiece* piece;
        TrackPiece* n1;
        TrackPiece* n2;
    };
    for (const Case& c : {Case{m.launcher, nullptr, m.straightA}, Case{m.straightA, m.launcher, m.rail},
                          Case{m.rail, m.straightA, m.straightB}, Case{m.straightB, m.rail, nullptr},
                          Case{m.curve1, m.curve2, m.rail}, Case{m.curve2, m.curve1, m.end}}) {
        EXPECT_EQ(c.piece->neighborTrack1.get(), c.n1) << c.piece->name();
        EXPECT_EQ(c.piece->neighborTrack2.get(), c.n2) << c.piece->name();
    }
    // The branch end has a field of its own, yet Curve 1 holds the switch as an ordinary second
    // neighbour.
    EXPECT_EQ(m.rail->neighborTrack3.get(), m.curve1);
    // The end piece is turned across the line: Curve 2 is at one of its ends, nothing at the other.
    EXPECT_TRUE(m.end->neighborTrack1.get() == m.curve2 || m.end->neighborTrack2.get() == m.curve2);
    // Taken with the check above, this leaves exactly one end on Curve 2 and the other empty,
    // without fixing which end is which.
    EXPECT_TRUE(m.end->neighborTrack1.get() == nullptr || m.end->neighborTrack2.get() == nullptr);
}

TEST(Tracks, AMirroredSwitchBranchesTheOtherWay) {
    engine::TestWorld world;
    auto piece = [&](const char* name, Vector3 at) -> TrackPiece& {
        engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        return o.Add<TrackPiece>();
    };
    // The two candidates lie 7.5 units to either side of the switch at the origin, so the sign of
    // its z scale alone decides which one the branch end meets.
    TrackPiece& below = piece("below", {0, 0, -7.5f});
    TrackPiece& above = piece("above", {0, 0, 7.5f});
    engine::SceneObject& o = world.CreateObject("mirrored");
    o.transform().SetLocalScale({1, 1, -1});
    TrackSwitch& rail = o.Add<TrackSwitch>();
    world.StepFrame();
    EXPECT_EQ(rail.neighborTrack3.get(), &above);
    EXPECT_NE(rail.neighborTrack3.get(), &below);
}

// The three points differ only in z. The limit is strict: 3.9 is on the piece, 4.0 is already off
// it.
TEST(Tracks, APointIsOnAPieceOnlyBelowFourUnitsFromItsCentre) {
    Mine m(false);
    EXPECT_EQ(m.straightA->GetTrackAtPosition({7.5f, 0, 3.9f}), m.straightA);
    EXPECT_EQ(m.straightA->GetTrackAtPosition({7.5f, 0, 4.0f}), nullptr);
    EXPECT_EQ(m.straightA->GetTrackAtPosition({7.5f, 0, 4.1f}), nullptr);
}

TEST(Tracks, TheWayOnThroughPiecesAndTheSwitch) {
    Mine m(false);
    struct Case {
        const char* what;
        TrackPiece* piece;
        TrackPiece* from;  // none: a fresh launch from the piece
        // Matters only when coming from the common side. From either branch the way leads to
        // Straight A whatever the position, which the two branch cases check by setting it against
        // the branch in use.
        bool switchPosition;
        TrackPiece* next;
        bool curved;  // the switch's branch last used
    };
    const Case cases[] = {
        {"fresh launch: neighbour 1", m.straightA, nullptr, false, m.launcher, false},
        {"from neighbour 1 on to neighbour 2", m.straightA, m.launcher, false, m.rail, false},
        {"from neighbour 2 back to neighbour 1", m.straightA, m.rail, false, m.launcher, false},
        {"a launcher with only neighbour 2", m.launcher, nullptr, false, m.straightA, false},
        {"the end of a line", m.straightB, m.rail, false, nullptr, false},
        {"switch, common side, straight", m.rail, m.straightA, false, m.straightB, false},
        {"switch, common side, curved", m.rail, m.straightA, true, m.curve1, true},
        {"switch, from the straight branch", m.rail, m.straightB, true, m.straightA, false},
        {"switch, from the curved branch", m.rail, m.curve1, false, m.straightA, true},
        {"switch, no history", m.rail, nullptr, true, m.straightA, false},
    };
    for (const Case& c : cases) {
        // The cases share one mine and GetNextTrack writes links into the pieces, so they are
        // reset each time. The cast gives the braced list a single element type, which the loop
        // needs to deduce it.
        for (TrackPiece* p :
             {m.launcher, m.straightA, static_cast<TrackPiece*>(m.rail), m.straightB, m.curve1})
            p->Reset();
        m.rail->switchPosition = c.switchPosition;
        // Starts as the opposite of the expected value, so the check below passes only if
        // GetNextTrack really updated it.
        m.rail->lastWasCurved = !c.curved;
        TrackPiece* got = c.piece->GetNextTrack(c.from);
        EXPECT_EQ(got, c.next) << c.what;
        EXPECT_EQ(c.piece->nextTrack.get(), c.next) << c.what;
        if (c.next) EXPECT_EQ(c.next->prevTrack.get(), c.piece) << c.what;
        // Skipped without a previous piece, since then no branch is taken.
        if (c.piece == m.rail && c.from) EXPECT_EQ(m.rail->IsCurved(), c.curved) << c.what;
    }
}

TEST(Tracks, FlippingTheSwitchUnderWayReroutesTheCartAndShowsTheOtherRails) {
    Mine m;
    ASSERT_EQ(m.cart->currentTrack.get(), m.launcher);
    EXPECT_FALSE(m.rail->switchPosition) << "taken from the shown rails";
    m.Launch();
    // Stops while the cart is on the switch and its next piece is already chosen, so the flip has
    // to replace that choice.
    m.Until([&] { return m.cart->currentTrack.get() == m.rail; });
    ASSERT_EQ(m.rail->nextTrack.get(), m.straightB);
    m.rail->switchPosition = true;
    m.world.StepFrame();
    EXPECT_EQ(m.rail->nextTrack.get(), m.curve1);
    EXPECT_TRUE(m.rail->sceneObject().FindChild("Curved")->activeSelf());
    EXPECT_FALSE(m.rail->sceneObject().FindChild("Straight")->activeSelf());
    m.Until([&] { return !m.cart->moving; });
    // The end piece can be reached only over the curves; Straight B has nothing beyond it.
    EXPECT_LT(engine::Distance(m.cart->transform().position(), m.end->center()), 1e-3f);
    EXPECT_TRUE(m.cart->rotating);
}

}  // namespace
}  // namespace mine_test
