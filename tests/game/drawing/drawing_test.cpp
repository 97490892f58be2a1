/*
 * Exercises a drawing from both of its sources: touches and saved records. A touch is injected, a
 * world step delivers it, and the drawing opens, extends or completes a stroke, subject to sample
 * spacing, interface hit boxes and the vertex cap. Records go in through LoadDrawing, which
 * rebuilds strokes along with the current colour, thickness and next depth layer, and come out
 * again through GetDrawingData. Undo ties in with both, since it lowers the layer and lifts the
 * vertex cap. The remaining tests cover measured extents, refused or clamped record values and the
 * draw calls made each frame.
 */
#include "game/drawing/drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using drawing_test::ExpectNear;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::Drawing;
using game::OlvexColors;
using game::UndoResult;

// Drives one drawing with a single finger. Px takes world units, so a touch at Px(1, 0) becomes a
// sample at x = 1, y = 0, while a Vector2 added to it is in pixels.
class DrawingInput : public drawing_test::DrawingScene {
protected:
    Drawing& drawing = world.CreateObject("Drawing").Add<Drawing>();

    // Each of these helpers injects one event and then steps one frame, because the drawing reacts
    // during the step. The checks that follow therefore see the finished result of that event.
    void Press(Vector2 p) {
        input().InjectTouchBegan(0, p);
        world.StepFrame();
    }
    void Move(Vector2 p) {
        input().InjectTouchMoved(0, p);
        world.StepFrame();
    }
    void Release(Vector2 p) {
        input().InjectTouchEnded(0, p);
        world.StepFrame();
    }
    // A screen-space sprite over the middle of the screen, with or without a hit box.
    void AddInterface(bool hitBox) {
        auto& ui = engine::UISystem::Of(world);
        (void)ui;
        auto& root = world.CreateObject("UI Root");
        root.Add<engine::UIRoot>();
        auto& sprite = world.CreateObject("panel");
        sprite.transform().SetParent(&root.transform(), false);
        sprite.AddWith<engine::UISprite>([](engine::UISprite& s) {
            // The panel is big enough to cover Px(0, 0) but leaves Px(-6, 0) and Px(-5, 0) free,
            // which the hit box test relies on.
            s.width = 200;
            s.height = 200;
        });
        if (hitBox) sprite.Add<engine::UIHitBox>();
        // Gives the new interface objects one frame before the first touch arrives.
        world.StepFrame();
    }
};

TEST_F(DrawingInput, TouchesBecomeSamplesThreePixelsApart) {
    Press(Px(0, 0));
    ASSERT_EQ(drawing.lines.size(), 1u);
    // Holds its own share of the stroke, so the later checks follow this stroke whatever happens
    // to the list.
    auto line = drawing.lines[0];
    ASSERT_EQ(line->abstractPoints.size(), 1u);  // the first sample is always taken
    // The first stroke is on layer 1, and each layer lies 0.01 nearer the camera, hence z = -0.01.
    ExpectNear(line->abstractPoints[0], {0, 0, -0.01f}, 1e-4f);
    EXPECT_TRUE(drawing.lineStarted());

    Move(Px(0, 0) + Vector2(2, 0));  // under 3 pixels from the last sample
    EXPECT_EQ(line->abstractPoints.size(), 1u);
    // The distance counts from the last sample taken, not from the last touch. This touch is only
    // about 2.06 pixels from the rejected one at (2, 0), but 3.2 from the sample at the start, so
    // it is taken.
    Move(Px(0, 0) + Vector2(2.5f, 2));  // 3.2 pixels from the last sample
    EXPECT_EQ(line->abstractPoints.size(), 2u);
    Move(Px(1, 0));
    ASSERT_EQ(line->abstractPoints.size(), 3u);
    ExpectNear(line->abstractPoints[2], {1, 0, -0.01f}, 1e-4f);
    EXPECT_FALSE(line->complete);

    // The finger lifts exactly on the last sample, so the release adds no sample of its own and
    // the count goes from 3 to 4 through the end cap alone.
    Release(Px(1, 0));
    EXPECT_TRUE(line->complete);
    EXPECT_FALSE(drawing.lineStarted());
    EXPECT_EQ(line->abstractPoints.size(), 4u);  // the end cap's point

    // The next press opens a second stroke, its first sample taken however close it is.
    Press(Px(1, 0));
    ASSERT_EQ(drawing.lines.size(), 2u);
    EXPECT_EQ(drawing.lines[1]->abstractPoints.size(), 1u);
}

TEST_F(DrawingInput, AStrokeEndsWhereTheInterfaceTakesTouches) {
    AddInterface(true);
    Press(Px(0, 0));  // on the panel's hit box: nothing is drawn
    EXPECT_TRUE(drawing.lines.empty());
    // Ends the blocked touch, so that the next press starts a new one.
    Release(Px(0, 0));

    Press(Px(-6, 0));  // beside it: a stroke ...
    Move(Px(-5, 0));
    ASSERT_EQ(drawing.lines.size(), 1u);
    EXPECT_FALSE(drawing.lines[0]->complete);
    Move(Px(0, 0));  // ... that ends as the finger reaches the panel
    EXPECT_TRUE(drawing.lines[0]->complete);
    // Reaching the panel closes the stroke without opening another, so the count stays at one.
    EXPECT_EQ(drawing.lines.size(), 1u);
}

TEST_F(DrawingInput, InterfaceArtWithoutAHitBoxDoesNotBlock) {
    AddInterface(false);
    Press(Px(0, 0));
    EXPECT_EQ(drawing.lines.size(), 1u);
}

TEST_F(DrawingInput, DepthLayersFollowColourChangesAndUndo) {
    // Draws one complete stroke in the given colour and returns the layer it was put on.
    auto stroke = [&](Color c) {
        drawing.SetColor(c);
        Press(Px(0, 0));
        Move(Px(1, 1));
        Release(Px(1, 1));
        return drawing.lines.back()->zIndex;
    };
    const Color red = OlvexColors::LightRed, blue = OlvexColors::Blue, green = OlvexColors::Green;

    EXPECT_EQ(drawing.Undo(), UndoResult::UndoFailed);
    EXPECT_EQ(stroke(red), 1);
    EXPECT_EQ(stroke(red), 1);  // one colour, one layer
    drawing.SetColor(blue);
    // The next layer is compared with the colour of the last stroke drawn: a different colour asks
    // for layer 1 + 1 = 2, and returning to the same colour takes that step back. Switching
    // colours without drawing therefore uses up no layers.
    EXPECT_EQ(drawing.nextZIndex(), 2);
    drawing.SetColor(red);  // back before drawing
    EXPECT_EQ(drawing.nextZIndex(), 1);
    drawing.SetColor(blue);
    drawing.SetColor(green);  // blue to green before drawing keeps the layer
    EXPECT_EQ(drawing.nextZIndex(), 2);
    EXPECT_EQ(stroke(blue), 2);
    // The layer decides the depth: nearer the camera than the red strokes.
    EXPECT_NEAR(drawing.lines.back()->abstractPoints[0].z, -0.02f, 1e-4f);

    EXPECT_EQ(drawing.Undo(), UndoResult::LineRemoved);  // the blue stroke over red
    EXPECT_EQ(drawing.nextZIndex(), 2);                  // red's layer + 1
    EXPECT_EQ(drawing.Undo(), UndoResult::LineRemoved);  // red under red: layer unchanged
    EXPECT_EQ(drawing.nextZIndex(), 2);
    // Removing the last stroke has its own result and puts the counter back to 1, as in a new
    // drawing. A further undo then fails just as it did at the start.
    EXPECT_EQ(drawing.Undo(), UndoResult::FinalLineRemoved);
    EXPECT_EQ(drawing.nextZIndex(), 1);
    EXPECT_EQ(drawing.Undo(), UndoResult::UndoFailed);
}

// A saved or received record may hold a stroke of millions of points; it is cut to what could ever fit
// before any of it is built, and said so.
TEST_F(DrawingInput, AHugeStrokeFromARecordIsCutBeforeItIsBuilt) {
    game::DrawingData record;
    // Both the stroke list and the point list are optional values, so they have to be created
    // before anything can be added through them.
    record.lines.emplace();
    game::LineData huge;
    huge.thickness = 0.2f;
    huge.zIndex = 1;
    huge.points.emplace();
    // Lays the points out in rows of 1000, 0.001 apart: point 1001 lies at (0.001, 0.001).
    // Coordinates stay below 2, so only the number of points is extreme.
    for (int i = 0; i < 2'000'000; ++i) huge.points->push_back({(i % 1000) * 0.001f, (i / 1000) * 0.001f, 0});
    record.lines->push_back(huge);
    // An overlong stroke is shortened, not refused, so the load still succeeds.
    ASSERT_TRUE(drawing.LoadDrawing(record, true));
    ASSERT_EQ(drawing.lines.size(), 1u);
    // What was kept, and the zero-length segment that ends every finished stroke.
    EXPECT_EQ(drawing.lines[0]->abstractPoints.size(), Drawing::kMaxStrokePoints + 1);
    EXPECT_TRUE(world.log().Contains("cut a stroke of 2000000 points to 30000 while loading drawingData"));
}

TEST_F(DrawingInput, TheVertexCapRefusesNewStrokesUntilAnUndo) {
    auto& sounds = world.CreateObject("sounds").Add<game::UISoundController>();
    world.StepSeconds(1.1f);  // the controller is ready
    // One stroke of 15,000 segments holds 30,015 vertices after loading and completing.
    game::DrawingData record;
    record.lines.emplace();
    game::LineData big;
    big.thickness = 0.2f;
    big.zIndex = 1;
    big.points.emplace();
    for (int i = 0; i < 15000; ++i) big.points->push_back({i * 0.001f, 0, 0});
    record.lines->push_back(big);
    ASSERT_TRUE(drawing.LoadDrawing(record, true));
    // Loading may go past the cap. The limit is applied when a new stroke is about to start, which
    // is what the presses below try.
    EXPECT_GT(drawing.lines[0]->mesh->vertexCount(), Drawing::kMaxVerts);

    Press(Px(0, 0));  // refused: the cap is found as the stroke would be created
    EXPECT_EQ(drawing.lines.size(), 1u);
    EXPECT_TRUE(drawing.maxVertsReached());
    // The refused press is reported once, by a sound, and adds no stroke.
    EXPECT_EQ(sounds.played().size(), 1u);
    Release(Px(0, 0));
    Press(Px(0, 0));  // each further press only sounds the error
    Release(Px(0, 0));
    EXPECT_EQ(drawing.lines.size(), 1u);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Error", "Error"}));

    EXPECT_EQ(drawing.Undo(), UndoResult::FinalLineRemoved);
    // Undo clears the flag along with the oversized stroke. If the flag stayed set, the next press
    // would be refused although the drawing is empty.
    EXPECT_FALSE(drawing.maxVertsReached());
    Press(Px(0, 0));
    EXPECT_EQ(drawing.lines.size(), 1u);
    EXPECT_LT(drawing.lines[0]->mesh->vertexCount(), 100);
}

TEST_F(DrawingInput, FlatExtentsReportATinySize) {
    Press(Px(0, 0));
    Release(Px(0, 0));
    drawing.FindExtents();
    EXPECT_NEAR(drawing.width, 0.2f, 1e-4f);  // a tap of thickness 0.2
    // A size of zero is raised to 0.001. The centre lies half of that above the lowest z, at -0.01
    // + 0.0005 = -0.0095.
    EXPECT_FLOAT_EQ(drawing.depth, 0.001f);   // flat in z
    ExpectNear(drawing.center, {0, 0, -0.01f + 0.0005f}, 1e-4f);
}

// --- records -------------------------------------------------------------------------------------

class DrawingRecords : public ::testing::Test {
protected:
    engine::TestWorld world;

    Drawing& NewDrawing(const char* name) { return world.CreateObject(name).Add<Drawing>(); }

    static game::LineData Stroke(Color c, float thickness, int zIndex,
                                 std::vector<game::Vector3Data> points) {
        game::LineData ld;
        ld.color = game::Vector4Data(c.r, c.g, c.b, c.a);
        ld.thickness = thickness;
        ld.zIndex = zIndex;
        // The point list is present even when it is empty, so the cases with no points test an
        // empty list, not an absent one.
        ld.points = std::move(points);
        return ld;
    }
};

TEST_F(DrawingRecords, ARecordRoundTripsThroughADrawing) {
    game::DrawingData record;
    record.type = game::DrawingType::Key;
    record.name = "Pointy";
    record.lastModified = *game::DateTime::FromFields({2024, 5, 6, 7, 8, 9, 0});
    // Three strokes cover the cases that matter: several points, a single point, and a step up to
    // the next layer.
    record.lines = std::vector<game::LineData>{
        Stroke(Color(0.1f, 0.2f, 0.3f, 0.4f), 0.3f, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),
        Stroke(Color(0.5f, 0.6f, 0.7f, 1), 0.6f, 1, {{2, 2, 0}}),
        Stroke(Color(0.9f, 0.8f, 0.7f, 1), 0.2f, 2, {{3, 3, 0}, {4, 3, 0}}),
    };
    Drawing& drawing = NewDrawing("drawing");
    // Set to something other than the record's kind, so a load that overwrote it would be noticed.
    drawing.drawingType = game::DrawingType::Sword;
    ASSERT_TRUE(drawing.LoadDrawing(record, true));
    EXPECT_EQ(drawing.drawingType, game::DrawingType::Sword);  // the kind is the caller's
    EXPECT_EQ(drawing.sceneObject().name, "Pointy");
    EXPECT_EQ(drawing.lastModified, record.lastModified);
    EXPECT_EQ(drawing.nextZIndex(), 3);  // layers 1, 1, 2: the next is 3
    EXPECT_FALSE(drawing.completed);     // skipComplete leaves it open
    // The last stroke loaded sets the current thickness and colour, so drawing continues with the
    // tool it was made with.
    EXPECT_FLOAT_EQ(drawing.thickness, 0.2f);
    EXPECT_TRUE(engine::Approximately(drawing.lineColor(), Color(0.9f, 0.8f, 0.7f, 1)));
    ASSERT_EQ(drawing.lines.size(), 3u);
    EXPECT_TRUE(engine::Approximately(drawing.lines[0]->material->color(), Color(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_FLOAT_EQ(drawing.lines[1]->thickness(), 0.6f);
    EXPECT_EQ(drawing.lines[1]->pointVertexResolution(), 25);

    // Taking a record also changes the drawing: its lastModified is set to the new stamp, which
    // the record then carries too.
    game::DrawingData again = drawing.GetDrawingData();
    EXPECT_EQ(again.type, game::DrawingType::Sword);
    EXPECT_EQ(again.name, "Pointy");
    EXPECT_EQ(again.lastModified, *drawing.lastModified);
    EXPECT_NE(again.lastModified, record.lastModified);  // stamped anew
    ASSERT_TRUE(again.lines);
    ASSERT_EQ(again.lines->size(), 3u);
    const game::LineData& first = (*again.lines)[0];
    EXPECT_EQ(first.color,
              game::Vector4Data(0.1f, 0.2f, 0.3f, 0.4f));  // red, green, blue, alpha in w, x, y, z
    EXPECT_FLOAT_EQ(first.thickness, 0.3f);
    EXPECT_EQ(first.zIndex, 1);
    EXPECT_FALSE(first.simplified);
    // The end cap repeats the last point, and the record keeps it.
    EXPECT_EQ(*first.points, (std::vector<game::Vector3Data>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ((*again.lines)[2].zIndex, 2);

    // More strokes can follow on the reopened drawing.
    EXPECT_TRUE(drawing.CreateNewLine(false));
    EXPECT_EQ(drawing.lines.back()->zIndex, 3);
}

TEST_F(DrawingRecords, ALoadCompletesUnlessAskedNotTo) {
    game::DrawingData record;
    record.lines = std::vector<game::LineData>{Stroke(OlvexColors::Blue, 0.2f, 1, {{0, 0, 0}, {1, 0, 0}})};
    Drawing& drawing = NewDrawing("drawing");
    ASSERT_TRUE(drawing.LoadDrawing(record, false));
    EXPECT_TRUE(drawing.completed);
    // The segment is 1 long and each end cap adds half the thickness, so the width is 1 + 2 × 0.1
    // = 1.2.
    EXPECT_NEAR(drawing.width, 1.2f, 1e-4f);  // extents measured, caps included
}

TEST_F(DrawingRecords, RecordsWithoutStrokesOrPointsDoNotLoad) {
    struct Case {
        const char* what;
        std::optional<std::vector<game::LineData>> lines;
        const char* warning;
        // Shows when the old strokes are dropped. Without a stroke list the load fails early and
        // the existing stroke stays. With a list it clears them first, so strokes that cannot be
        // built leave nothing behind.
        size_t strokesLeft;
    } cases[] = {
        {"no stroke list", std::nullopt, " attempted to load drawingData with no lines", 1},
        {"empty stroke list", std::vector<game::LineData>{}, " attempted to load drawingData with no lines",
         1},
        {"strokes without points",
         std::vector<game::LineData>{Stroke(OlvexColors::Green, 0.4f, 1, {}),
                                     Stroke(OlvexColors::Pink, 0.5f, 1, {})},
         " could not create lines from drawingData", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the warnings of the previous case, so that only this load can produce the
        // expected one.
        world.log().Clear();
        Drawing& drawing = NewDrawing("target");
        drawing.CreateNewLine(false);  // something already there
        game::DrawingData record;
        // Same name as the object, so the warning starts with "target" whether or not the load has
        // renamed it by then.
        record.name = "target";
        record.lines = c.lines;
        EXPECT_FALSE(drawing.LoadDrawing(record, false));
        // A failed load still completes the drawing when skipComplete is false.
        EXPECT_TRUE(drawing.completed);
        EXPECT_EQ(drawing.lines.size(), c.strokesLeft);
        const std::string expected =
            "target " + std::to_string(drawing.sceneObject().instanceId()) + c.warning;
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Warning, expected)) << world.log().Dump();
    }
    // A stroke without points still leaves its colour and thickness as the current ones.
    Drawing& drawing = NewDrawing("colours");
    game::DrawingData record;
    record.lines = std::vector<game::LineData>{Stroke(OlvexColors::Blue, 0.2f, 1, {{0, 0, 0}}),
                                               Stroke(OlvexColors::Pink, 0.7f, 1, {})};
    EXPECT_TRUE(drawing.LoadDrawing(record, true));
    // The stroke without points is left out of the list, while the load as a whole succeeds
    // because the first stroke could be built.
    EXPECT_EQ(drawing.lines.size(), 1u);
    EXPECT_FLOAT_EQ(drawing.thickness, 0.7f);
    EXPECT_TRUE(engine::Approximately(drawing.lineColor(), OlvexColors::Pink));
}

// Extreme layers are pulled back to the nearest limit and the stroke is kept. A coordinate that is
// not finite or lies too far out costs the whole stroke, since it cannot be drawn in any sensible
// place.
TEST_F(DrawingRecords, HostileStrokeRecordsAreClampedOrRefused) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr int kLimit = game::Line::kZIndexLimit;
    constexpr float kFar = game::Line::kCoordinateLimit;
    // The point index in the message counts from zero, and the bad point is the second of its
    // stroke.
    const std::string refused = "Stroke refused: point 1 is not finite or lies beyond the coordinate limit";
    struct Case {
        const char* what;
        int zIndex;
        game::Vector3Data bad;  // the second point of the hostile stroke
        bool loads;
        int layer;  // the hostile stroke's layer when it loads
    } cases[] = {
        {"largest layer", std::numeric_limits<int>::max(), {1, 0, 0}, true, kLimit},
        {"smallest layer", std::numeric_limits<int>::min(), {1, 0, 0}, true, -kLimit},
        {"layer at the limit", kLimit, {1, 0, 0}, true, kLimit},
        {"coordinates at the limit", 2, {kFar, -kFar, kFar}, true, 2},
        {"not a number", 2, {1, kNaN, 0}, false, 0},
        {"infinite", 2, {kInf, 0, 0}, false, 0},
        {"minus infinite depth", 2, {0, 0, -kInf}, false, 0},
        {"beyond the limit", 2, {0, 2 * kFar, 0}, false, 0},
        {"largest float", 2, {std::numeric_limits<float>::max(), 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.log().Clear();
        game::DrawingData record;
        // The first stroke is sound, so the load succeeds in every case and a refused neighbour
        // costs only itself.
        record.lines =
            std::vector<game::LineData>{Stroke(OlvexColors::Blue, 0.2f, 1, {{0, 0, 0}, {0, 1, 0}}),
                                        Stroke(OlvexColors::Pink, 0.2f, c.zIndex, {{0, 0, 0}, c.bad})};
        Drawing& drawing = NewDrawing("hostile");
        ASSERT_TRUE(drawing.LoadDrawing(record, true));
        ASSERT_EQ(drawing.lines.size(), c.loads ? 2u : 1u);
        EXPECT_EQ(world.log().Has(engine::LogLevel::Warning, refused), !c.loads) << world.log().Dump();
        if (c.loads) {
            EXPECT_EQ(drawing.lines[1]->zIndex, c.layer);
            // The next layer follows the last stroke loaded, not the highest one: after layers 1
            // and -kLimit it is -kLimit + 1, not 2. Clamping also keeps this + 1 from overflowing
            // when the record holds the largest int.
            EXPECT_EQ(drawing.nextZIndex(), c.layer + 1);
        }
        // Checks the built meshes as well, since coordinates at the limit still go through the cap
        // and width calculations.
        for (const auto& line : drawing.lines)
            for (const engine::Vector3& v : line->mesh->vertices())
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    }
}

TEST_F(DrawingInput, EveryStrokeIsDrawnDirectlyEachFrameOnTheDrawingsLayer) {
    // A layer of its own lets the filter below tell the strokes from anything else that is drawn.
    drawing.sceneObject().layer = 5;
    Press(Px(0, 0));
    Move(Px(1, 0));
    Release(Px(1, 0));
    // A press and release on the same spot makes a second stroke from a tap, which has to be drawn
    // too.
    Press(Px(0, 1));
    Release(Px(0, 1));
    // Collects the materials of the direct draws in submission order, so the comparison checks
    // both how many strokes are drawn and in which order.
    auto directDraws = [&] {
        std::vector<const engine::Material*> materials;
        for (const auto& r : world.system<engine::Graphics>().drawList()) {
            if (r.direct && r.layer == 5) materials.push_back(r.material);
        }
        return materials;
    };
    world.StepFrame();
    EXPECT_TRUE(drawing.drawn);
    EXPECT_EQ(directDraws(), (std::vector<const engine::Material*>{drawing.lines[0]->material.get(),
                                                                   drawing.lines[1]->material.get()}));
    // The override stands in for the material of each stroke from the next frame on. There are
    // still exactly two entries after another frame, so the list holds one frame's draws and does
    // not grow.
    drawing.materialOverride = std::make_shared<engine::Material>();
    world.StepFrame();
    EXPECT_EQ(directDraws(), (std::vector<const engine::Material*>{drawing.materialOverride.get(),
                                                                   drawing.materialOverride.get()}));
}

}  // namespace
