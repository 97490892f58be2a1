/*
 * Exercises an ice drawing from the pen to the save record. Strokes leave frost lines, and where
 * they pass near water they also feed one shared water line. Done sets off the rest: receivers
 * under the ink are iced at once, the water line turns to its ice colour in 1 s, and the frost
 * fades over 1.5 s. The frame that ends the fade asks the liquids for a new reading, and a drawing
 * with no water line then goes. The tests check those times in frames of 1/64 s, so changing a
 * duration moves several frame counts together.
 */
#include "game/drawn_items/ice/ice_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/shader.hpp"
#include "game/drawn_items/ice/iceable_creature_bounds.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawn_items/ice/ice_scene.hpp"

namespace ice_test {
namespace {

using game::IceDrawing;
using game::LayerConstants;

// A line whose mesh has not been built counts as 0, so counts can be compared without a null
// check.
int Vertices(const game::Line& line) { return line.mesh ? line.mesh->vertexCount() : 0; }

// The vertices one round cap adds to a water line.
int CapVertices() {
    engine::TestWorld world;
    auto& o = world.CreateObject("probe");
    // Thickness 8 and the XZ mesh type match what the first test expects of a water line. If the
    // two drift apart, the cap count no longer fits the comparison made with it.
    game::Line line(engine::Shader::Find("Shaders/BlackLine"), engine::Color::white(), 8,
                    game::LineMeshType::XZ, o.transform());
    // A line of a single point has no segments, so its whole mesh is the cap.
    line.AddSinglePoint({0, 0, 0});
    return Vertices(line);
}

// Whether any sample of any stroke lies with x inside [x0, x1].
bool AnySampleBetween(const IceDrawing& ice, float x0, float x1) {
    for (const auto& line : ice.lines) {
        for (const Vector3& p : line->abstractPoints) {
            // Samples are stored in the drawing's own space, while x0 and x1 are world positions.
            // A sample exactly on either bound does not count.
            const Vector3 w = ice.transform().TransformPoint(p);
            if (w.x > x0 && w.x < x1) return true;
        }
    }
    return false;
}

// Runs each case in a scene of its own, through drawing, an optional undo, Done and the fade, so
// sounds and drawings counted in one case cannot leak into the next.
TEST(IceDrawing, StrokesLayOneWaterLineWhereTheyPassNearWater) {
    const int cap = CapVertices();
    struct Case {
        std::string name;
        std::vector<std::vector<Vector3>> strokes;
        bool undoLast;
        size_t waterLines;
        size_t strokesLeft;
    };
    // The dry stroke stops at x = -4, where the wet ones begin. The second wet stroke runs at z =
    // 2, so it adds segments of its own rather than retracing the first.
    const std::vector<Vector3> dry = IceScene::Across(-7, -4, 0);
    const std::vector<Vector3> wet = IceScene::Across(-4, 4, 0);
    const std::vector<Vector3> wet2 = IceScene::Across(-4, 4, 2);
    // The last two numbers are counted separately because they part ways: two wet strokes still
    // share 1 water line, and undoing one of them takes a frost stroke away but leaves the water
    // line.
    const Case cases[] = {
        {"dry ground only", {dry}, false, 0, 1},
        {"across water", {wet}, false, 1, 1},
        {"two strokes across water", {wet, wet}, false, 1, 2},
        {"the second stroke undone", {wet, wet2}, true, 1, 1},
    };
    for (const auto& c : cases) {
        IceScene s;
        IceDrawing& ice = s.NewIce();
        EXPECT_EQ(ice.sceneObject().layer, LayerConstants::DrawOnTop) << c.name;
        std::vector<int> vertsPerStroke;
        for (const auto& stroke : c.strokes) {
            s.Stroke(stroke);
            // These are running totals of the shared water line, so the difference between two
            // entries is what the later stroke added.
            vertsPerStroke.push_back(ice._waterLines.empty() ? 0 : Vertices(*ice._waterLines.front()));
        }
        // Taken ahead of the undo, so the comparison below would catch a water line that shrank
        // with the removed stroke.
        const int before = vertsPerStroke.back();
        if (c.undoLast) ice.Undo();
        ASSERT_EQ(ice._waterLines.size(), c.waterLines) << c.name;
        EXPECT_EQ(ice.lines.size(), c.strokesLeft) << c.name;
        if (c.waterLines) {
            EXPECT_EQ(Vertices(*ice._waterLines.front()), before)
                << c.name << ": undo keeps the water segments";
            EXPECT_FLOAT_EQ(ice._waterLines.front()->thickness(), 8) << c.name;
            EXPECT_EQ(ice._waterLines.front()->meshType(), game::LineMeshType::XZ) << c.name;
        }
        if (c.strokes.size() == 2 && !c.undoLast) {
            // The same stroke again adds its water part to the same line, without a start cap of its
            // own: less than the first stroke made, cap included.
            EXPECT_LE(vertsPerStroke[1] - vertsPerStroke[0], vertsPerStroke[0] - cap) << c.name;
        }

        ice.Complete();
        EXPECT_EQ(ice.sceneObject().layer, LayerConstants::Default) << c.name;
        // 1.5 s is 96 frames of 1/64 s, and the 97th is the first one past it.
        s.Frames(97);  // 1.5 s of fade, then the frame that ends it
        EXPECT_EQ(s.Heard("freeze"), c.waterLines ? 1 : 0)
            << c.name;  // 1.5 s of fade, then the frame that ends it
        EXPECT_TRUE(ice.lines.empty()) << c.name << ": the frost is gone";
        // The frost strokes are cleared by now, but the drawing object itself is given two more
        // frames to leave the world before it is counted.
        s.Frames(2);
        EXPECT_EQ(s.Ices().size(), c.waterLines ? 1u : 0u) << c.name << ": only a drawing with water stays";
    }
}

TEST(IceDrawing, APointOnANoDrawSurfaceIsRefusedAndOneOnNothingLiesAtTheCamera) {
    IceScene s;
    auto& block = s.world.CreateObject("No Draw");
    block.layer = LayerConstants::NoDraw;
    // With a width of 2 the block covers x from -6 to -4. The check below looks from -5.9 to -4.1,
    // leaving 0.1 at both faces for samples that land on an edge.
    block.transform().SetPosition({-5, 0, 0});
    block.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2, 1, 4}); });
    IceDrawing& ice = s.NewIce();
    s.Stroke(IceScene::Across(-8, -2, 0));
    EXPECT_FALSE(AnySampleBetween(ice, -5.9f, -4.1f)) << "the block refuses the pen";
    EXPECT_EQ(ice.lines.size(), 2u) << "a refused point ends the stroke; the pen starts a new one past it";

    // The sky above the horizon: no ground under the pointer.
    IceDrawing& sky = s.NewIce();
    // Five pixels below the top edge keeps the pointer on screen while its ray still passes above
    // the ground.
    const Vector2 top{s.camera->pixelWidth() / 2.0f, s.camera->pixelHeight() - 5.0f};
    s.StrokeOnScreen({top, top + Vector2(40, 0)});
    ASSERT_FALSE(sky.lines.empty());
    // The stroke is accepted even though the ray hits nothing, so its first sample has to be
    // compared in world space with the camera's position.
    const Vector3 first = sky.transform().TransformPoint(sky.lines.front()->abstractPoints.front());
    EXPECT_LT(engine::Distance(first, s.camera->transform().position()), 0.01f);
}

TEST(IceDrawing, TheWaterLineTurnsFromWaterToIceInASecondAndTheMaskReadsIceWhereTheFigureWalks) {
    IceScene s;
    FigureProbe& figure = s.Figure({0, 0, 0});
    IceDrawing& ice = s.NewIce();
    // Drops the requests made while the scene was set up, so the count of 1 below belongs to the
    // stroke alone.
    s.liquids->requests.clear();
    s.Stroke(IceScene::Across(-4, 4, 0));
    ASSERT_EQ(s.liquids->requests.size(), 1u);
    // The stroke itself asks for a delayed reading, before Done. A second request follows when the
    // fade ends.
    EXPECT_FLOAT_EQ(s.liquids->requests[0].delay, 1.125f);
    EXPECT_FALSE(s.liquids->requests[0].forced);
    EXPECT_TRUE(s.liquids->IsWater({0, 0, 0}, 0.3f)) << "not painted before Done";

    ice.Complete();
    const engine::Color water{0, 0, 1, 1}, iceColor{0.49f, 0, 1, 1};
    EXPECT_TRUE(engine::Approximately(ice.waterMaterial->color(), water));
    struct Step {
        int frames;
        engine::Color expected;
    };
    // The colour change lasts 64 frames: after 32 red is halfway, 0.245 of 0.49, after 64 it is
    // full, and the third step shows that it stays there. Blue is 1 at both ends and must not dip
    // in between.
    const Step steps[] = {{32, engine::Lerp(water, iceColor, 0.5f)}, {32, iceColor}, {32, iceColor}};
    for (const auto& step : steps) {
        s.Frames(step.frames);
        const engine::Color c = ice.waterMaterial->color();
        EXPECT_NEAR(c.r, step.expected.r, 1e-5f);
        EXPECT_NEAR(c.b, step.expected.b, 1e-5f);
    }
    // The three steps add up to 96 frames, the full 1.5 s of the frost's fade.
    EXPECT_NEAR(ice.materialOverride->color().a, 0, 1e-5f) << "the frost faded out with it";
    s.liquids->requests.clear();
    // Frame 97 ends the fade and sends the second request. Clearing the list just before ties the
    // request to this frame.
    s.Frames(1);
    ASSERT_EQ(s.liquids->requests.size(), 1u);
    EXPECT_FLOAT_EQ(s.liquids->requests[0].delay, 0.5f);
    EXPECT_FALSE(s.liquids->requests[0].forced);

    // The 0.5 s delay is 32 frames, so 40 leave eight to spare.
    s.Frames(40);  // past the re-read
    EXPECT_TRUE(s.liquids->IsIce({0, 0, 0}, 0.3f));
    EXPECT_FALSE(s.liquids->IsWater({0, 0, 0}, 0.3f));
    game::LiquidPatch& pond = *s.liquids->liquidPatches().front();
    EXPECT_FALSE(pond.CheckCollision(figure)) << "the band carries the figure";
    EXPECT_EQ(figure.hitWater, 0);
    EXPECT_TRUE(s.liquids->IsWater({0, 0, 6}, 0.3f)) << "water away from the band";
    // The same figure and pond are used again, so the position is the one thing that differs
    // between being carried and being pushed back.
    figure.transform().SetPosition({0, 0, 6});
    EXPECT_TRUE(pond.CheckCollision(figure)) << "and pushed back out of the water beside it";
    EXPECT_EQ(figure.hitWater, 1);
}

// The frost and the icing of receivers must not depend on liquids being present. Without them no
// water line is laid, so the freeze sound stays silent and the drawing goes after its fade.
TEST(IceDrawing, WithoutLiquidsThereIsNoWaterLineButTheFrostStillFreezesAndFades) {
    IceScene s(false);
    CountingIceable& rock = s.Receiver("Rock", {0, 0, 0});
    IceDrawing& ice = s.Draw({IceScene::Across(-4, 4, 0)});
    EXPECT_TRUE(ice._waterLines.empty());
    EXPECT_EQ(rock.icings, 1);
    EXPECT_EQ(s.Heard("freeze"), 0);
    // Covers the 97 frames of the fade and the frames the drawing needs to leave the world.
    s.Frames(100);
    EXPECT_TRUE(s.Ices().empty());
}

// Counts freezes in place of the base class's own reaction, which is not called.
class CreatureProbe : public game::LiquidCreature {
public:
    int frozen = 0;
    void OnIced() override { ++frozen; }
};

// Places receivers on, beside and behind the strokes, then checks the counts right after Done,
// with no frames in between. A receiver covered by twenty samples must still be iced a single
// time.
TEST(IceDrawing, DoneFreezesEachReceiverOnScreenThatAStrokeOrALongGapsMiddleCoversOnce) {
    IceScene s;
    CountingIceable& under = s.Receiver("Under", {-6, 0, 3});
    CountingIceable& gap = s.Receiver("Gap", {-5, 0, -3}, {0.4f, 0.4f, 0.4f});
    CountingIceable& beside = s.Receiver("Beside", {-6, 0, 6});
    // On the line of sight through a sample but past the far plane: off screen.
    const Vector3 sample{-7, 0, 3};
    const Vector3 eye = s.camera->transform().position();
    // The direction has length 1, so 150 is the distance from the eye. The box lies behind the
    // sample at (-7, 0, 3) on screen, which leaves its distance as the reason to skip it.
    CountingIceable& far = s.Receiver("Far", eye + engine::Normalized(sample - eye) * 150.0f, {4, 4, 4});
    auto& beast = s.world.CreateObject("Beast");
    beast.transform().SetPosition({-4, 0, 3});
    CreatureProbe& creature = beast.Add<CreatureProbe>();
    auto& bounds = s.world.CreateObject("Beast Bounds");
    // The bounds are a child of the beast and sit at its position, on the stroke at z = 3. The
    // freeze reaches the creature through them.
    bounds.transform().SetParent(&beast.transform(), false);
    bounds.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
    auto& creatureBounds = bounds.Add<game::IceableCreatureBounds>();
    s.Frames(1);

    s.Draw({IceScene::Across(-8, -3, 3, 0.25f), IceScene::Across(-7, -3, -3, 2)});
    EXPECT_EQ(under.icings, 1) << "covered by many samples, iced once";
    EXPECT_TRUE(under.iced);
    EXPECT_EQ(gap.icings, 1) << "between two samples 2 units apart";
    EXPECT_EQ(beside.icings, 0);
    EXPECT_EQ(far.icings, 0);
    EXPECT_EQ(creature.frozen, 1);
    EXPECT_FALSE(creatureBounds.iced) << "a creature can be frozen again by later ice";
    EXPECT_EQ(creatureBounds.creature(), &creature);
}

TEST(IceDrawing, SteamRisesEveryTwoUnitsAlongInkAndGoesWhenTheFadeEnds) {
    IceScene s;
    // Samples lie 0.6 apart: 3.1, 3.7, 4.3, 4.9 and so on up to 7.9. The last is just 0.6 past the
    // puff at 7.3, so there is no third.
    IceDrawing& ice = s.Draw({IceScene::Across(3.1f, 7.9f, 0, 0.6f)});
    const auto steam = s.world.FindAllWithTag("Steam");
    // Ink from x = 4.8: puffs at 4.9 and 7.3 (6.7 is not more than 2 units on).
    ASSERT_EQ(steam.size(), 2u);
    EXPECT_NEAR(steam[0]->transform().position().x, 4.9f, 1e-3f);
    EXPECT_NEAR(steam[1]->transform().position().x, 7.3f, 1e-3f);
    for (auto* puff : steam) EXPECT_EQ(puff->transform().parent(), &ice.transform());
    s.Frames(96);
    EXPECT_EQ(s.world.FindAllWithTag("Steam").size(), 2u) << "held through the fade";
    s.Frames(2);
    EXPECT_TRUE(s.world.FindAllWithTag("Steam").empty());
}

TEST(IceDrawing, SavesOnlyItsWaterLinesAndRestoresThem) {
    IceScene s;
    // The second stroke stays on dry ground, so it leaves frost but nothing to save.
    IceDrawing& ice = s.Draw({IceScene::Across(-4, 4, 0), IceScene::Across(-7, -4, 4)});
    game::DrawingData data = ice.GetDrawingData();
    EXPECT_EQ(data.type, game::DrawingType::Ice);
    EXPECT_EQ(data.name, "ice");
    ASSERT_TRUE(data.lines);
    ASSERT_EQ(data.lines->size(), 1u) << "one water line, no frost strokes";
    const game::LineData& ld = data.lines->front();
    const engine::Color blue = game::OlvexColors::BlizzardBlue;
    // A record's colour is stored alpha-last as r, g, b, a in w, x, y, z.
    EXPECT_FLOAT_EQ(ld.color.w, blue.r);
    EXPECT_FLOAT_EQ(ld.color.x, blue.g);
    EXPECT_FLOAT_EQ(ld.color.y, blue.b);
    EXPECT_FLOAT_EQ(ld.color.z, blue.a);
    EXPECT_FLOAT_EQ(ld.thickness, 8);
    ASSERT_TRUE(ld.points);
    EXPECT_EQ(ld.points->size(), ice._waterLines.front()->abstractPoints.size());

    IceDrawing& restored = s.NewIce();
    ASSERT_TRUE(restored.LoadDrawing(data, false));
    ASSERT_EQ(restored._waterLines.size(), 1u);
    // Completing a restored line caps it at its last point once more, as every restored stroke is.
    const auto& saved = ice._waterLines.front()->abstractPoints;
    // The copy is compared as a prefix, since the extra cap point comes after the saved ones.
    const auto& back = restored._waterLines.front()->abstractPoints;
    ASSERT_EQ(back.size(), saved.size() + 1);
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), back.begin()));
    EXPECT_EQ(restored.nextZIndex(), ld.zIndex + 1);
    EXPECT_TRUE(restored.completed);
    EXPECT_TRUE(restored.lines.empty());
    s.Frames(1);
    // The sound history covers the whole scene: one freeze from the drawing and one from its copy.
    EXPECT_EQ(s.Heard("freeze"), 2) << "restored, it freezes again";
    game::DrawingData again = restored.GetDrawingData();
    ASSERT_TRUE(again.lines);
    // The extra cap point goes into the new record too, so saving a restored drawing does not give
    // back the same point count.
    EXPECT_EQ(again.lines->front().points->size(), ld.points->size() + 1);
    EXPECT_FLOAT_EQ(again.lines->front().color.w, blue.r);

    // Lines without points: the warning, and the drawing goes.
    game::DrawingData empty;
    empty.type = game::DrawingType::Ice;
    empty.name = "empty ice";
    // The list is present and holds one line record, but that record has no points, which is a
    // different case from having no list.
    empty.lines.emplace(1);
    IceDrawing& hollow = s.NewIce();
    EXPECT_FALSE(hollow.LoadDrawing(empty, false));
    // The id is read before any frame runs, because the frames below remove the hollow drawing.
    EXPECT_TRUE(s.world.log().Contains("empty ice " + std::to_string(hollow.sceneObject().instanceId()) +
                                       " could not create lines from drawingData"));
    s.Frames(3);
    EXPECT_EQ(s.Ices().size(), 2u) << "the first drawing and its copy stay; the hollow one is gone";
}

}  // namespace
}  // namespace ice_test
