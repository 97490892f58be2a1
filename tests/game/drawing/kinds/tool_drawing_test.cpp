/*
 * Checks what a tool takes from its drawing: power from the size, swing speed from the power,
 * colour from the strokes, and the grip from the stroke vertex nearest a handle point set by its
 * kind. Most tests build a record, load it into a tool on a named object, and read the derived
 * values straight away. The rest cover swing animations on the rig, master names, an empty drawing
 * and the change of hands.
 */
#include "game/drawing/kinds/tool_drawing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/tool_rig.hpp"
#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/kinds/key_drawing.hpp"
#include "game/drawing/kinds/pickaxe_drawing.hpp"
#include "game/drawing/kinds/sword_drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::OlvexColors;

struct Stroke {
    engine::Color color;
    std::vector<Vector3> points;
};

// The optional lists have to be engaged with emplace before anything is pushed into them.
game::DrawingData Record(game::DrawingType type, const std::vector<Stroke>& strokes) {
    game::DrawingData d;
    d.type = type;
    d.lines.emplace();
    for (const Stroke& s : strokes) {
        game::LineData line;
        line.color = game::Vector4Data(s.color.r, s.color.g, s.color.b, s.color.a);
        line.thickness = 0.001f;  // thin enough that the extents are the points'
        line.points.emplace();
        for (const Vector3& p : s.points) line.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        line.zIndex = 1;
        d.lines->push_back(line);
    }
    return d;
}

// The outline of a w by h box from the origin, in one colour.
Stroke Box(float w, float h, engine::Color color = OlvexColors::Brown) {
    // The first corner is repeated at the end to close the outline, giving five points for four
    // sides.
    return {color, {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}, {0, 0, 0}}};
}

class Tools : public ::testing::Test {
protected:
    engine::TestWorld world;
    // The rig is registered before a tool is added, since the swing tests need each tool's
    // distortion and animator.
    Tools() { content::RegisterToolRig(world); }

    template <class T>
    T& Make(const std::vector<Stroke>& strokes, const std::string& name = "Tool") {
        // The name goes on the object before the tool is added and loaded, because the master
        // check compares it.
        auto& object = world.CreateObject(name);
        auto& tool = object.Add<T>();
        // The type is read from the tool just added, so the record always matches the kind T and
        // the caller need not name it.
        tool.LoadDrawing(Record(tool.drawingType, strokes), false);
        return tool;
    }
};

TEST_F(Tools, APickaxesPowerComesFromItsSizeAndItsSwingSpeedFromThePower) {
    struct Case {
        float w, h, power, speed;
    };
    // The rows fit a power of area over 8: 8 / 8 = 1, 64 / 8 = 8 and 24 / 8 = 3. The speeds fit
    // 4.5 over the power, 4.5 / 8 = 0.5625 and 4.5 / 3 = 1.5, while the weakest pickaxe stays at 3
    // instead of reaching 4.5.
    for (const Case& c : std::vector<Case>{{4, 2, 1, 3}, {8, 8, 8, 0.5625f}, {6, 4, 3, 1.5f}}) {
        auto& pickaxe = Make<game::PickaxeDrawing>({Box(c.w, c.h)});
        EXPECT_NEAR(pickaxe.toolPower(), c.power, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(pickaxe.toolSpeed(), c.speed, 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(pickaxe.toolType(), game::ToolType::Pickaxe);
    }
}

TEST_F(Tools, ASwordCountsItsLengthFullyAndItsWidthByHalf) {
    auto& sword = Make<game::SwordDrawing>({Box(2, 4, OlvexColors::Gray)});
    // Length 4 plus half of width 2 makes 5, and 5 / 3.25 is about 1.54.
    EXPECT_NEAR(sword.toolPower(), 5 / 3.25f, 0.01f);
    // A stronger sword swings more slowly: 5 - 1.25 x 1.54 is about 3.08.
    EXPECT_NEAR(sword.toolSpeed(), 5 - 1.25f * 5 / 3.25f, 0.01f);
    ASSERT_TRUE(sword.distortion && sword.distortion->animator);
    // The animator already runs at the swing speed after loading, before any swing is asked for.
    EXPECT_NEAR(sword.distortion->animator->speed, sword.toolSpeed(), 1e-5f);
}

TEST_F(Tools, ThePickaxeChopsAndTheSwordAttacksOnTheirRigAtTheirSwingSpeed) {
    // An 8 by 8 pickaxe swings at 0.5625, far enough from the usual speed of 1 to show that the
    // tool's own speed reached the animator.
    auto& pickaxe = Make<game::PickaxeDrawing>({Box(8, 8)});
    pickaxe.PlayInteractAnimation();
    EXPECT_EQ(pickaxe.distortion->animator->currentStateName(), "chopright");
    EXPECT_NEAR(pickaxe.distortion->animator->speed, 0.5625f, 1e-4f);
    auto& sword = Make<game::SwordDrawing>({Box(2, 4)});
    sword.PlayInteractAnimation();
    EXPECT_EQ(sword.distortion->animator->currentStateName(), "attackright");
    auto& key = Make<game::KeyDrawing>({Box(2, 4)});
    key.PlayInteractAnimation();
    // A key has no swing of its own, so asking for one leaves its rig idle.
    EXPECT_EQ(key.distortion->animator->currentStateName(), "Idle");
}

TEST_F(Tools, TheGripIsTheStrokeVertexNearestTheKindsHandlePoint) {
    // A pickaxe grips at half its width and a fifth of its height: (2, 0.4) of a 4 by 2 box, whose
    // nearest vertex in both x and y lies on the left side at that height... or the bottom edge's middle.
    auto& pickaxe = Make<game::PickaxeDrawing>({{OlvexColors::Brown, {{0, 0, 0}, {2, 0.4f, 0}, {4, 2, 0}}}});
    // The middle sample was put exactly on the handle point. Stroke vertices lie half a thickness
    // off the path, and at 0.001 thick that is well inside the tolerance.
    EXPECT_NEAR(pickaxe.handlePoint.x, 2, 0.01f);
    EXPECT_NEAR(pickaxe.handlePoint.y, 0.4f, 0.01f);
    EXPECT_NEAR(pickaxe.handlePoint.z, 0.5f, 1e-4f);
}

TEST_F(Tools, TheColourDrawnLongestWinsAndATieGoesToTheFirst) {
    const Stroke red3{OlvexColors::DarkRed, {{0, 0, 0}, {3, 0, 0}}};
    const Stroke blue2{OlvexColors::Blue, {{0, 1, 0}, {2, 1, 0}}};
    const Stroke blue3{OlvexColors::Blue, {{0, 1, 0}, {3, 1, 0}}};
    // Lengths are added up per colour: two blue strokes of 2 make 4 and beat the single red 3,
    // although no blue stroke is the longest.
    EXPECT_EQ(Make<game::KeyDrawing>({red3, blue2, blue2}).toolColor(), game::OlvexColor::Blue);
    // Both colours total 3 here, so the order of the strokes decides.
    EXPECT_EQ(Make<game::KeyDrawing>({red3, blue3}).toolColor(), game::OlvexColor::DarkRed);
}

TEST_F(Tools, OnlyTheExactMasterNameOfTheKindMakesAMasterTool) {
    struct Case {
        std::string name;
        bool master;
    };
    // A pickaxe answers to two master names. The other rows fail on an extra letter, on a
    // lower-case first letter, and on a name that belongs to another kind.
    for (const Case& c : std::vector<Case>{{"Master Axe", true},
                                           {"Master Pick", true},
                                           {"Master Axes", false},
                                           {"master Axe", false},
                                           {"Master Key", false}}) {
        EXPECT_EQ(Make<game::PickaxeDrawing>({Box(4, 2)}, c.name).masterTool(), c.master) << c.name;
    }
    EXPECT_TRUE(Make<game::SwordDrawing>({Box(1, 4)}, "Master Sword").masterTool());
    EXPECT_TRUE(Make<game::KeyDrawing>({Box(1, 4)}, "Master Key").masterTool());
    EXPECT_FALSE(Make<game::KeyDrawing>({Box(1, 4)}, "Master Sword").masterTool());
}

TEST_F(Tools, AToolWithNothingDrawnGetsItsGripAtZeroAndTheLeastPower) {
    auto& pickaxe = world.CreateObject("Pickaxe").Add<game::PickaxeDrawing>();
    // Set away from zero first, so that the check shows Complete really writes the grip.
    pickaxe.handlePoint = {1, 2, 3};
    pickaxe.Complete();
    EXPECT_EQ(pickaxe.handlePoint, Vector3(0.0f));
    // The least power differs by kind: 1 for a pickaxe, 0.25 for a sword.
    EXPECT_FLOAT_EQ(pickaxe.toolPower(), 1);
    auto& sword = world.CreateObject("Sword").Add<game::SwordDrawing>();
    sword.Complete();
    EXPECT_FLOAT_EQ(sword.toolPower(), 0.25f);
}

TEST_F(Tools, TheLeftHandMirrorsTheToolAndNoHandKeepsTheLastOne) {
    auto& pickaxe = Make<game::PickaxeDrawing>({{OlvexColors::Brown, {{0, 0, 0}, {2, 0.4f, 0}, {4, 2, 0}}}});
    auto& hand = world.CreateObject("Hand");
    pickaxe.SetHand(game::Hand::Left, &hand.transform());
    EXPECT_TRUE(pickaxe.carried);
    EXPECT_EQ(pickaxe.transform().parent(), &hand.transform());
    EXPECT_LT(pickaxe.transform().localScale().x, 0);
    const Vector3 grip = pickaxe.handlePoint;
    // The tool is shifted by its negated grip to bring the grip to the hand. Under the mirrored x
    // scale the x shift changes sign too, so a grip of (2, 0.4, 0.5) gives (2, -0.4, -0.5) on the
    // left and (-2, -0.4, -0.5) on the right.
    EXPECT_EQ(pickaxe.transform().localPosition(), Vector3(grip.x, -grip.y, -grip.z));
    pickaxe.SetHand(game::Hand::None, &hand.transform());
    // None does not reset the field, so the last real hand is still known after the call.
    EXPECT_EQ(pickaxe.hand, game::Hand::Left);
    pickaxe.SetHand(game::Hand::Right, &hand.transform());
    // Going back to the right hand has to undo the mirroring, not flip whatever sign the scale
    // had.
    EXPECT_GT(pickaxe.transform().localScale().x, 0);
    EXPECT_EQ(pickaxe.transform().localPosition(), -grip);
}

}  // namespace
