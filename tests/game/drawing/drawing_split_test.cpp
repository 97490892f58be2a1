/*
 * Builds a drawing from hand-made strokes, completes it under each split mode and checks which
 * strokes stay and which move to new drawings. Complete does the splitting, so a test has to set
 * splitMode, and any interaction objects, before calling it. The pieces exist as soon as Complete
 * returns, but an emptied source drawing goes only with the next frame, which is why some tests
 * step the world before checking that it is gone. Strokes are shared pointers compared by
 * identity, so the tests prove that strokes are moved rather than copied.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/line.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using engine::Vector3;
using game::Drawing;
using game::DrawingSplitMode;
using Points = std::vector<Vector3>;

class Splitting : public ::testing::Test {
protected:
    // Declaration order matters here: parent is created from world, and MakeDrawing uses both, so
    // world must come first and drawing last.
    engine::TestWorld world;
    engine::SceneObject& parent = world.CreateObject("level");
    Drawing& drawing = MakeDrawing();

    Drawing& MakeDrawing() {
        engine::SceneObject& o = world.CreateObject("scribble");
        o.transform().SetParent(&parent.transform(), false);
        return o.Add<Drawing>();
    }

    // Puts the stroke straight into the drawing's list, with no touch input involved. The returned
    // pointer is what a test later looks for, either in the source drawing or in a piece.
    std::shared_ptr<game::Line> Add(const Points& points) {
        auto line = drawing_test::MakeStroke(drawing.transform(), points);
        drawing.lines.push_back(line);
        return line;
    }

    // The pieces made by the split, in creation order.
    std::vector<Drawing*> Pieces() {
        // Every drawing except the fixture's own counts as a piece, so a test that makes further
        // drawings gets those back as well.
        std::vector<Drawing*> out;
        for (Drawing* d : world.FindObjectsOfType<Drawing>()) {
            if (d != &drawing) out.push_back(d);
        }
        return out;
    }

    static void ExpectPiece(const Drawing& piece, const std::vector<std::shared_ptr<game::Line>>& strokes) {
        // Compares pointers and their order, so a copied stroke or a different order within the
        // piece fails.
        EXPECT_EQ(piece.lines, strokes);
        EXPECT_TRUE(piece.completed);
        EXPECT_TRUE(piece.wasSplit);
        EXPECT_EQ(piece.sceneObject().name, "drawing");
        // A moved stroke belongs to its piece, so its death centres on the piece.
        for (const auto& s : strokes) EXPECT_EQ(s->parentDrawing(), &piece);
    }
};

TEST_F(Splitting, PerLineKeepsTheFirstStrokeAndMakesAPieceOfEachOther) {
    auto a = Add({{0, 0, 0}, {1, 0, 0}});
    auto b = Add({{0, 1, 0}, {1, 1, 0}});
    auto c = Add({{0, 2, 0}, {1, 2, 0}});
    drawing.splitMode = DrawingSplitMode::PerLine;
    drawing.Complete();
    EXPECT_TRUE(drawing.wasSplit);
    EXPECT_EQ(drawing.lines, (std::vector<std::shared_ptr<game::Line>>{a}));
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPiece(*pieces[0], {b});
    ExpectPiece(*pieces[1], {c});
    EXPECT_EQ(pieces[0]->transform().parent(), nullptr);  // per-stroke pieces get no parent
}

TEST_F(Splitting, ByBoundsGroupsStrokesWhoseGrownRectanglesOverlap) {
    auto left = Add({{0, 0, 0}, {1, 1, 0}});
    // left is 1 wide, so its right and top edges grow to 1.1725 and take in the corner at 1.1.
    auto near = Add({{1.1f, 1.1f, 0}, {2, 2, 0}});  // inside left's grown rectangle
    auto twin = Add({{0, 0, 0}, {1, 1, 0}});        // identical to left
    auto far = Add({{10, 10, 0}, {11, 11, 0}});
    // Growth is a share of the size, so a point-sized rectangle gains nothing and meets only what
    // already covers it.
    auto tap = Add({{20, 20, 0}});           // a lone tap: a point-sized rectangle
    auto inside = Add({{10.5f, 10.5f, 0}});  // a tap inside far's rectangle
    drawing.splitMode = DrawingSplitMode::LineAABB;
    drawing.Complete();
    EXPECT_EQ(drawing.lines, (std::vector<std::shared_ptr<game::Line>>{left, near, twin}));
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPiece(*pieces[0], {far, inside});
    ExpectPiece(*pieces[1], {tap});
    // Grouped pieces become siblings of the source drawing, unlike the per-stroke pieces above.
    EXPECT_EQ(pieces[0]->transform().parent(), &parent.transform());
    EXPECT_FALSE(drawing.sceneObject().name.empty());
}

TEST_F(Splitting, ByBoundsGrowsLeftAndBottomByFifteenPercentAndRightAndTopByMore) {
    // With a size of 10 the grown rectangle runs from -1.5 to 11.725 on both axes. The right edge
    // gets 15% of the already widened 11.5, which is 1.725.
    auto a = Add({{0, 0, 0}, {10, 10, 0}});
    // 16% to the right of a: inside the right edge's 17.25%, so together.
    auto right = Add({{11.6f, 5, 0}, {12, 6, 0}});
    // 16% to the left: outside the left edge's 15%, so apart.
    auto leftOut = Add({{-1.6f, 5, 0}, {-1.7f, 6, 0}});
    drawing.splitMode = DrawingSplitMode::LineAABB;
    drawing.Complete();
    EXPECT_EQ(drawing.lines, (std::vector<std::shared_ptr<game::Line>>{a, right}));
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPiece(*pieces[0], {leftOut});
}

TEST_F(Splitting, ByObjectMakesAPiecePerObjectDrawnOn) {
    engine::SceneObject& treeA = world.CreateObject("tree A");
    engine::SceneObject& treeB = world.CreateObject("tree B");
    // Moved off the origin so that a piece which took over its new parent's position would show up
    // at x = 5.
    treeB.transform().SetPosition({5, 0, 0});
    auto onA = Add({{0, 0, 0}, {1, 0, 0}});
    auto onNothing = Add({{0, 1, 0}, {1, 1, 0}});
    auto onB = Add({{0, 2, 0}, {1, 2, 0}});
    auto onA2 = Add({{0, 3, 0}, {1, 3, 0}});
    auto onSelf = Add({{0, 4, 0}, {1, 4, 0}});
    onA->interactionObject = engine::Ref<engine::SceneObject>(treeA);
    onA2->interactionObject = engine::Ref<engine::SceneObject>(treeA);
    onB->interactionObject = engine::Ref<engine::SceneObject>(treeB);
    // A stroke drawn on the drawing itself counts like one drawn on nothing: both stay behind, in
    // their original order.
    onSelf->interactionObject = engine::Ref<engine::SceneObject>(drawing.sceneObject());
    drawing.splitMode = DrawingSplitMode::ByInteractable;
    drawing.Complete();
    EXPECT_EQ(drawing.lines, (std::vector<std::shared_ptr<game::Line>>{onNothing, onSelf}));
    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectPiece(*pieces[0], {onA, onA2});
    ExpectPiece(*pieces[1], {onB});
    EXPECT_EQ(pieces[0]->transform().parent(), &treeA.transform());
    EXPECT_EQ(pieces[1]->transform().parent(), &treeB.transform());
    EXPECT_EQ(pieces[1]->transform().position(), Vector3(0, 0, 0));  // world placement kept
    // A removal would take effect during this frame. The drawing still owns two strokes, so it has
    // to survive.
    world.StepFrame();
    EXPECT_TRUE(drawing.sceneObject().alive());
}

TEST_F(Splitting, ByObjectRemovesADrawingLeftEmpty) {
    engine::SceneObject& tree = world.CreateObject("tree");
    Add({{0, 0, 0}, {1, 0, 0}})->interactionObject = engine::Ref<engine::SceneObject>(tree);
    // The reference turns false once its object is destroyed, so it can be tested after the frame
    // in which a plain C++ reference would dangle.
    engine::Ref<engine::SceneObject> self(drawing.sceneObject());
    drawing.splitMode = DrawingSplitMode::ByInteractable;
    drawing.Complete();
    EXPECT_TRUE(drawing.lines.empty());
    world.StepFrame();
    EXPECT_FALSE(self);
    ASSERT_EQ(world.FindObjectsOfType<Drawing>().size(), 1u);
}

// Crossings are found in the x-z plane: these strokes lie flat in it (y = 0).
TEST_F(Splitting, ByCrossingGroupsThroughChainsInPassOrder) {
    // Each entry of pieces lists stroke indices in the order the piece must hold them. In the
    // first case stroke 0 meets 2, and 2 brings in 1, giving 0, 2, 1. In the third, 2 and 3 also
    // cross, at x = 3.5 and z = 0.5, yet the pairs 0-3 and 1-2 stay separate pieces.
    struct Case {
        const char* what;
        std::vector<Points> strokes;
        std::vector<std::vector<int>> pieces;
    } cases[] = {
        {"0-2 and 1-2 cross",
         {{{0, 0, 0}, {2, 0, 0}}, {{0, 0, 2}, {2, 0, 2}}, {{1, 0, -1}, {1, 0, 3}}},
         {{0, 2, 1}}},
        {"a single stroke", {{{0, 0, 0}, {2, 0, 0}}}, {{0}}},
        {"0-3, 1-2 and 2-3 cross",
         {{{0, 0, 0}, {1, 0, 0}},
          {{3, 0, 0}, {4, 0, 0}},
          {{3.5f, 0, -1}, {3.5f, 0, 1}},
          {{0.5f, 0, -1}, {0.5f, 0, 0.5f}, {4, 0, 0.5f}}},
         {{0, 3}, {1, 2}}},
        {"nothing crosses", {{{0, 0, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 1}}}, {{0}, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps drawings of earlier cases, and the fixture's own, out of
        // the search below.
        engine::TestWorld w;
        engine::SceneObject& level = w.CreateObject("level");
        engine::SceneObject& o = w.CreateObject("wire");
        o.transform().SetParent(&level.transform(), false);
        Drawing& wire = o.Add<Drawing>();
        std::vector<std::shared_ptr<game::Line>> strokes;
        for (const Points& p : c.strokes) {
            strokes.push_back(drawing_test::MakeStroke(o.transform(), p));
            wire.lines.push_back(strokes.back());
        }
        engine::Ref<engine::SceneObject> self(o);
        wire.splitMode = DrawingSplitMode::ByIntersection;
        wire.useCombinedMesh = true;  // nothing is left to merge once the split removed the drawing
        wire.Complete();
        EXPECT_EQ(wire.combinedMesh, nullptr);

        std::vector<Drawing*> pieces;
        // The emptied source is still found here because no frame has passed since Complete, so it
        // has to be skipped by address.
        for (Drawing* d : w.FindObjectsOfType<Drawing>()) {
            if (d != &wire) pieces.push_back(d);
        }
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t k = 0; k < pieces.size(); ++k) {
            std::vector<std::shared_ptr<game::Line>> expected;
            for (int i : c.pieces[k]) expected.push_back(strokes[static_cast<size_t>(i)]);
            ExpectPiece(*pieces[k], expected);
            EXPECT_EQ(pieces[k]->transform().parent(), &level.transform());
        }
        w.StepFrame();
        // Even a lone stroke moves to a new piece in this mode, so the source drawing goes in all
        // four cases.
        EXPECT_FALSE(self);
    }
}

TEST_F(Splitting, APieceOrAnEmptyDrawingIsNeverSplit) {
    Add({{0, 0, 0}, {1, 0, 0}});
    Add({{0, 5, 0}, {1, 5, 0}});
    // Marks the drawing as a piece already. Without this mark two strokes in per-line mode would
    // give one new piece.
    drawing.wasSplit = true;
    drawing.splitMode = DrawingSplitMode::PerLine;
    drawing.Complete();
    EXPECT_EQ(drawing.lines.size(), 2u);
    EXPECT_TRUE(Pieces().empty());

    for (auto mode : {DrawingSplitMode::PerLine, DrawingSplitMode::LineAABB, DrawingSplitMode::ByInteractable,
                      DrawingSplitMode::ByIntersection}) {
        Drawing& empty = MakeDrawing();
        empty.splitMode = mode;
        empty.useCombinedMesh = true;
        empty.width = 3;  // extents keep their previous values
        // Completing without strokes still sets the completed flag, but builds no combined mesh
        // and leaves the measured size alone.
        empty.Complete();
        EXPECT_TRUE(empty.completed);
        EXPECT_EQ(empty.combinedMesh, nullptr);
        EXPECT_FLOAT_EQ(empty.width, 3);
    }
    EXPECT_TRUE(Pieces().size() == 4u);  // the four empty drawings, no pieces of them
    world.StepFrame();
    // The fixture's drawing and two of the empty ones remain. The modes by object and by crossing
    // are the ones that remove an emptied source in the tests above.
    EXPECT_EQ(world.FindObjectsOfType<Drawing>().size(), 1u + 2u);  // the two that remove themselves went
}

}  // namespace
