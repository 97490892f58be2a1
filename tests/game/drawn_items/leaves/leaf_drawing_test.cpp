/*
 * Draws or loads leaf strokes on box trees and checks what becomes of them. A finger stroke is
 * completed, split by the object it landed on, and each piece is hung directly under that object's
 * body. Pieces that count add their length to the tree and ask it for a glow check; the rest wilt
 * and are destroyed. CountingTree records the checks, so the tests read results from the tree, the
 * pieces and the lifetime of the drawing. New trees need a Settle frame before a stroke, and
 * destruction shows only after a later frame.
 */
#include "game/drawn_items/leaves/leaf_drawing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "game/world/generic_interactable.hpp"
#include "tests/game/drawn_items/leaves/leaf_scene.hpp"

namespace leaf_test {
namespace {

const engine::Color kLeaf{136 / 255.0f, 200 / 255.0f, 18 / 255.0f, 1};
// Brighter than the leaf colour by 20, 30 and 20 steps of 255 in red, green and blue.
const engine::Color kCanopy{156 / 255.0f, 230 / 255.0f, 38 / 255.0f, 1};

// The default depth is the front face of a box 1 deep standing at z 0. The small slack on y1 keeps
// the last point when the steps round up: Up(0, -1.5f, -0.25f) gives six points.
std::vector<Vector3> Up(float x, float y0, float y1, float z = -0.5f) {
    std::vector<Vector3> pts;
    for (float y = y0; y <= y1 + 1e-3f; y += 0.25f) pts.push_back({x, y, z});
    return pts;
}

TEST_F(Leaves, OnATrunkTheyStayUnderTheTreeCountAndGetACanopyBehind) {
    Tree a = MakeTree("Tree A", {0, 0, 0});
    Settle();
    // A Ref rather than a plain reference, because the drawn object is destroyed during the test
    // and the Ref then reads as empty.
    engine::Ref<game::LeafDrawing> leaf(Draw({Up(0, -1.5f, -0.25f)}));

    // The piece hangs on the body, not on the child that carries the box and the tree.
    const auto pieces = LeavesUnder(*a.body);
    ASSERT_EQ(pieces.size(), 1u);
    game::LeafDrawing& piece = *pieces.front();
    EXPECT_TRUE(NoneWilting(piece));
    EXPECT_TRUE(engine::Approximately(piece.lines.front()->originalColor(), kLeaf));
    EXPECT_FLOAT_EQ(piece.lines.front()->thickness(), 0.5f);
    for (const Vector3& p : piece.lines.front()->abstractPoints) {
        EXPECT_NEAR(piece.transform().TransformPoint(p).z, -0.7f, 1e-3f)
            << "on the box, 0.2 toward the camera";
    }
    EXPECT_TRUE(a.tree->leavesOnTrunk);
    EXPECT_GT(a.tree->leafLength, 0);
    EXPECT_FLOAT_EQ(a.tree->leafLength, LengthOf(piece));
    // One entry means a single check for the stroke, and false means that it did not come from a
    // load.
    EXPECT_EQ(a.tree->checks, std::vector<bool>{false});

    ASSERT_NE(piece.canopy, nullptr);
    EXPECT_TRUE(engine::Approximately(piece.canopyMaterial->color(), kCanopy));
    ASSERT_FALSE(piece.canopy->vertices().empty());
    // The camera looks along +z from z -20, so -0.675 is farther away than the line at -0.7 and
    // the canopy does not cover it.
    for (const Vector3& v : piece.canopy->vertices())
        EXPECT_NEAR(v.z, -0.7f + 0.025f, 1e-3f) << "just behind";

    world.StepFrame();
    EXPECT_FALSE(leaf) << "the drawing that was split empty goes";
    // Longer than the 2.2 s after which wilting leaves are gone in the table below, so a piece
    // that was wilting would be missed here.
    world.StepSeconds(3);
    EXPECT_EQ(LeavesUnder(*a.body).size(), 1u) << "trunk leaves stay";
}

// One row of the wilting table. A null setup leaves the tree as built, withTree false builds the
// body and box without a tree component, and stays tells which of the two outcomes to expect.
struct WiltCase {
    std::string name;
    std::function<void(LeafScene::Tree&)> setup;
    bool withTree;
    std::vector<Vector3> stroke;
    bool stays;
};

class LeafWilting : public Leaves, public ::testing::WithParamInterface<WiltCase> {};

TEST_P(LeafWilting, LeavesThatDoNotCountWiltToBrownAndGo) {
    const WiltCase& c = GetParam();
    Tree a = MakeTree("Tree A", {0, 0, 0}, c.withTree);
    if (c.setup) c.setup(a);
    Settle();
    engine::Ref<game::LeafDrawing> leaf(Draw({c.stroke}));

    auto pieces = LeavesUnder(*a.body);
    // A stroke that hit nothing is never moved under the body, so the original drawing is the one
    // to look at.
    game::LeafDrawing* drawn = pieces.empty() ? leaf.get() : pieces.front();
    if (c.stays) {
        EXPECT_TRUE(NoneWilting(*drawn));
        EXPECT_FLOAT_EQ(a.tree->leafLength, LengthOf(*drawn));
        EXPECT_EQ(a.tree->checks, std::vector<bool>{false});
        return;
    }
    EXPECT_TRUE(AllWilting(*drawn));
    EXPECT_EQ(drawn->canopy, nullptr);
    // The row without a tree component has a null tree, so there is nothing to count on.
    if (a.tree) {
        EXPECT_FLOAT_EQ(a.tree->leafLength, 0);
        EXPECT_TRUE(a.tree->checks.empty());
    }
    // Part of the way through the wilting: the lines must still exist here, because their colour
    // is read next. After 1.2 s more both the piece and the original drawing must be gone, so
    // drawn is not used again.
    world.StepSeconds(1);
    ASSERT_FALSE(drawn->lines.empty());
    const engine::Color half = drawn->lines.front()->material->color();
    EXPECT_LT(half.g, kLeaf.g) << "fading toward brown";
    world.StepSeconds(1.2f);
    EXPECT_TRUE(LeavesUnder(*a.body).empty());
    EXPECT_FALSE(leaf);
}

// The box spans -2 to 2 in x and y. The trunk stroke of the first test runs up x 0 from y -1.5 to
// -0.25; these rows go above it, 1.2 to its side, or to x 9, off the box altogether. The same
// crown stroke wilts or stays depending only on whether the tree already has trunk leaves.
INSTANTIATE_TEST_SUITE_P(
    Table, LeafWilting,
    ::testing::Values(WiltCase{"OnTheCrown", nullptr, true, Up(0, 0.5f, 1.5f), false},
                      WiltCase{"BesideTheTrunk", nullptr, true, Up(1.2f, -1.2f, -0.2f), false},
                      WiltCase{"OnTheCrownOfATreeWithTrunkLeaves",
                               [](LeafScene::Tree& t) { t.tree->leavesOnTrunk = true; }, true,
                               Up(0, 0.5f, 1.5f), true},
                      WiltCase{"OnATreeBodyWithoutItsTree", nullptr, false, Up(0, -1.5f, -0.25f), false},
                      WiltCase{"InTheAir", nullptr, true, Up(9, -1, 1), false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Leaves, AStrokeAcrossTwoTreesIsOneDrawingUnderEachJoinedAtTheSecondsDepth) {
    Tree a = MakeTree("Tree A", {0, 0, 0});
    Tree b = MakeTree("Tree B", {3.5f, 0, 3});
    Settle();
    Draw({Across(-0.25f, 3.25f, -0.5f)});

    const auto onA = LeavesUnder(*a.body);
    const auto onB = LeavesUnder(*b.body);
    ASSERT_EQ(onA.size(), 1u);
    ASSERT_EQ(onB.size(), 1u);
    EXPECT_TRUE(NoneWilting(*onA.front()));
    EXPECT_TRUE(NoneWilting(*onB.front()));
    EXPECT_EQ(a.tree->checks, std::vector<bool>{false});
    EXPECT_EQ(b.tree->checks, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(a.tree->leafLength, LengthOf(*onA.front()));
    EXPECT_FLOAT_EQ(b.tree->leafLength, LengthOf(*onB.front()));

    // The cut point, carried onto the second tree's depth where it shows at the same place.
    const Vector3 lastOnA =
        onA.front()->transform().TransformPoint(onA.front()->lines.back()->abstractPoints.back());
    const Vector3 firstOnB =
        onB.front()->transform().TransformPoint(onB.front()->lines.front()->abstractPoints.front());
    // Each end lies 0.2 in front of its own box: A's face is at -0.5 and B's at 2.5. The depths
    // differ by 3, so the join can only be compared on the screen.
    EXPECT_NEAR(lastOnA.z, -0.7f, 1e-3f);
    EXPECT_NEAR(firstOnB.z, 2.3f, 1e-3f);
    const engine::Vector2 s1 = Screen(lastOnA), s2 = Screen(firstOnB);
    EXPECT_NEAR(s1.x, s2.x, 0.05f);
    EXPECT_NEAR(s1.y, s2.y, 0.05f);
}

// Which of two overlapping trees a sample lands on, given the tree of the sample before.
TEST_F(Leaves, ASampleStaysOnTheLastTreeOnlyWhenItLiesTwiceAsFarOutAsTheBest) {
    Tree a = MakeTree("Tree A", {0, 0, 0});
    Tree b = MakeTree("Tree B", {2.5f, 0, 3});
    Settle();
    struct Case {
        const char* name;
        engine::BoxCollider* last;
        float x;  // on A's face
        float z;  // the sample's depth
    };
    // At x 1.9 the finger is 1.9 from A's middle but at 1.9 * 22.5 / 19.5 = 2.19 on B's face, only
    // 0.31 from B's middle, so A is more than twice as far out and is kept. At x 1.3 the distances
    // are 1.3 and 1.0, so B wins.
    const Case cases[] = {
        {"no tree before: the best", nullptr, 1.9f, 2.3f},
        {"the last far worse than the best: the last", a.box, 1.9f, -0.7f},
        {"the last not twice as far out: the best", a.box, 1.3f, 2.3f},
        {"the last is the best", b.box, 1.9f, 2.3f},
    };
    for (const Case& c : cases) {
        auto& probe = NewLeaf<LeafProbe>();
        // Left enabled, the probe could take its own sample during StepFrame and replace the last
        // collider set below.
        probe.SetEnabled(false);  // sampled by hand
        probe._lastCollider = c.last;
        world.system<engine::Input>().InjectTouchBegan(0, Screen({c.x, 0, -0.5f}));
        world.StepFrame();
        ASSERT_TRUE(probe.GetNewPoint()) << c.name;
        EXPECT_NEAR(probe.transform().TransformPoint(probe._inputPoint).z, c.z, 1e-3f) << c.name;
        // The touch and the probe both end before the next row, which starts with a new touch and
        // a new probe.
        world.system<engine::Input>().InjectTouchEnded(0, Screen({c.x, 0, -0.5f}));
        world.Destroy(probe.sceneObject());
        world.StepFrame();
    }
}

struct LeafCalls {
    int calls = 0;
    void Hear() { ++calls; }
};

// The box sits on the Trees layer but has no tree, and the reaction is on its parent. The piece
// must be hung under that parent, and although the stroke has nine points the instruction runs
// once.
TEST_F(Leaves, LeavesOnAnObjectThatReactsToThemRunItsLeafInstructionAndWilt) {
    engine::SceneObject& sign = world.CreateObject("Sign");
    auto& reacting = sign.Add<game::GenericInteractable>();
    LeafCalls heard;
    reacting.Leaf.enabled = true;
    reacting.Leaf.callMethods.AddListener({&heard, &LeafCalls::Hear});
    engine::SceneObject& face = world.CreateObject("Sign face");
    face.transform().SetParent(&sign.transform(), false);
    face.layer = game::LayerConstants::Trees;
    face.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({4, 4, 1}); });
    Settle();
    Draw({Up(0, -1, 1)});

    const auto pieces = LeavesUnder(sign);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(heard.calls, 1) << "one stroke, one offer";
    // The sender is the piece that stays under the sign, not the drawing the finger made.
    EXPECT_EQ(reacting.lastInteractionSender.get(), &pieces.front()->sceneObject());
    EXPECT_TRUE(AllWilting(*pieces.front()));
}

TEST_F(Leaves, RestoredLeavesGivenToATreeCountWholeCheckFromLoadAndMoveUnderIt) {
    for (bool needsCanopy : {true, false}) {
        Tree a = MakeTree("Tree A", {5, 0, 0});
        a.tree->needsCanopy = needsCanopy;
        Settle();
        game::LeafDrawing& leaf = NewLeaf();
        leaf.transform().SetPosition({1, 2, 0});
        // In the world these strokes cover x 1 to 3 and y 2 to 3, while the tree's box covers x 3
        // to 7 and y -2 to 2. They meet only at a corner, so counting them whole shows that the
        // given tree decides, not where they lie.
        ASSERT_TRUE(leaf.LoadDrawing(
            LeafRecord({{{0, 0, -0.7f}, {1, 0, -0.7f}, {1, 1, -0.7f}}, {{2, 0, -0.7f}, {2, 1, -0.7f}}}),
            true));
        leaf.CompleteAndAssignTree(*a.tree);

        EXPECT_TRUE(leaf.completed);
        EXPECT_TRUE(a.tree->leavesOnTrunk);
        EXPECT_FLOAT_EQ(a.tree->leafLength, LengthOf(leaf));
        // One check for the whole drawing, although it has two strokes.
        EXPECT_EQ(a.tree->checks, std::vector<bool>{true});
        EXPECT_EQ(leaf.transform().parent(), &a.body->transform());
        EXPECT_TRUE(engine::Approximately(leaf.transform().position(), Vector3(1, 2, 0)));
        EXPECT_EQ(leaf.canopy != nullptr, needsCanopy);
        world.StepSeconds(2.5f);
        EXPECT_TRUE(engine::Ref<game::LeafDrawing>(leaf)) << "no wilting";
        EXPECT_EQ(leaf.lines.size(), 2u);
        // Takes the tree and the leaves under it along, so the second pass starts without them.
        world.Destroy(*a.body);
        world.StepFrame();
    }
}

// Here the drawing is already a child of the body when it loads, and no tree is assigned by hand.
TEST_F(Leaves, PresetLeavesUnderATreeCountTwiceAndCheckTheGlowOncePerStroke) {
    Tree a = MakeTree("Tree A", {0, 0, 0});
    a.tree->leavesOnTrunk = true;
    Settle();
    engine::SceneObject& o = world.CreateObject("leaf");
    o.transform().SetParent(&a.body->transform(), false);
    auto& leaf = o.Add<game::LeafDrawing>();
    ASSERT_TRUE(leaf.LoadDrawing(
        LeafRecord({{{0, -1, -0.7f}, {0, 0, -0.7f}}, {{1, -1, -0.7f}, {1, 0, -0.7f}}}), false));

    float once = 0;
    for (game::LeafDrawing* d : LeavesUnder(*a.body)) once += LengthOf(*d);
    // Keeps the doubled comparison below from passing as zero against zero.
    EXPECT_GT(once, 0);
    EXPECT_FLOAT_EQ(a.tree->leafLength, 2 * once);
    EXPECT_EQ(a.tree->checks, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace leaf_test
