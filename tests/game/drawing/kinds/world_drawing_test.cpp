/*
 * Checks where an adaptive drawing ends up after its strokes are loaded, and how a world drawing
 * rebuilds saved lines. PlacementScene holds the world and one camera; a test adds a terrain wall
 * if it needs one, then Drawn() sets the offsets, steps a frame and loads the strokes, which also
 * places the drawing. The wall has to exist before Drawn(), because the load is what looks for
 * ground. The leaf tests at the end use a bare world without a camera.
 */
#include "game/drawing/kinds/world_drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using drawing_test::ExpectNear;
using drawing_test::RecordOf;
using engine::Vector2;
using engine::Vector3;

// An adaptive drawing that shows where its last sample went.
class SheetProbe : public AdaptiveDrawing {
public:
    using AdaptiveDrawing::_inputPoint;
};

// The placement alone, with no kind's own landing or effects; split pieces are of the same kind.
class PlainAdaptive : public AdaptiveDrawing {
public:
    engine::Ref<Drawing> NewDrawingOfThisType() override {
        return engine::Ref<Drawing>(world().CreateObject("piece").Add<PlainAdaptive>());
    }
};

// A camera at the origin looking along +z, and, when asked, a wall of terrain facing it.
struct PlacementScene {
    engine::TestWorld world;
    engine::Camera* camera = nullptr;

    explicit PlacementScene(float pitch = 0) {
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetEulerAngles({pitch, 0, 0});
        camera = &cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 20000; });
    }
    // The pitch of each turn to the camera the drawing was given.
    static std::vector<float> TurnsOf(const engine::Component& drawing) {
        std::vector<float> pitches;
        for (auto* b : drawing.sceneObject().GetAll<game::Billboard>()) pitches.push_back(b->xRotationOffset);
        return pitches;
    }

    void Terrain(float z) {
        engine::SceneObject& wall = world.CreateObject("Terrain");
        wall.layer = LayerConstants::Terrain;
        // The box is 1 thick and centred half a unit further out, so its near face is exactly at
        // z: for z = 90 it spans 90 to 91.
        wall.transform().SetPosition({0, 0, z + 0.5f});
        wall.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2000, 2000, 1}); });
        world.StepFrame();  // the body joins the simulation
    }
    template <class Kind = PlainAdaptive>
    Kind& Drawn(const std::vector<std::vector<Vector3>>& strokes, float rayOffset = 0,
                float heightOffset = 0) {
        auto& d = world.CreateObject("egg").Add<Kind>();
        // Both offsets must be in place before LoadDrawing(), since the drop happens inside it and
        // nothing is stepped afterwards.
        d._rayOffset = rayOffset;
        d.heightOffset = heightOffset;
        world.StepFrame();
        d.LoadDrawing(RecordOf(d.drawingType, strokes, 0.3f), false);
        return d;
    }
    float ScreenWidth(const Drawing& d) const {
        const Vector3 r = camera->WorldToScreenPoint(d.transform().TransformPoint({d.xMax, d.yMax, 0}));
        const Vector3 l = camera->WorldToScreenPoint(d.transform().TransformPoint({d.xMin, d.yMin, 0}));
        return r.x - l.x;
    }
};

// A ring on the sheet, 45 in front of the camera, centred at (cx, cy).
std::vector<Vector3> Ring(float cx, float cy, float r) {
    std::vector<Vector3> pts;
    // 25 points in steps of 15 degrees: i = 24 comes back to the angle of i = 0, which closes the
    // ring. Point 18, at 270 degrees, is the lowest, at cy - r.
    for (int i = 0; i <= 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a), AdaptiveDrawing::kSheetDepth});
    }
    return pts;
}

TEST(AdaptiveDrawing, APointerSampleLiesOnTheSheet45InFrontOfTheCamera) {
    // With the camera pitched by 20 degrees, depth along its view differs from world z, so a sheet
    // fixed in world space would fail the last check.
    PlacementScene s(20);
    auto& d = s.world.CreateObject("rain").Add<SheetProbe>();
    s.world.StepFrame();
    EXPECT_EQ(d.splitMode, DrawingSplitMode::LineAABB);
    EXPECT_FLOAT_EQ(d.thickness, 0.5f);
    EXPECT_EQ(d._layerMask.value, static_cast<uint32_t>(LayerMaskConstants::Terrain));

    // The touch is injected before the frame so that GetNewPoint() finds it afterwards. The sample
    // is kept in the drawing's own space, hence the TransformPoint() before projecting.
    s.world.system<engine::Input>().InjectTouchBegan(0, {900, 200});
    s.world.StepFrame();
    ASSERT_TRUE(d.GetNewPoint());
    const Vector3 screen = s.camera->WorldToScreenPoint(d.transform().TransformPoint(d._inputPoint));
    EXPECT_NEAR(screen.x, 900, 0.01f);
    EXPECT_NEAR(screen.y, 200, 0.01f);
    EXPECT_NEAR(screen.z, 45, 1e-3f);
}

TEST(AdaptiveDrawing, CompletionDropsOntoTheTerrainKeepingTheScreenWidthAndTurnsToTheCamera) {
    struct Case {
        std::string name;
        bool terrain;
        float rayOffset, heightOffset;
        float scale;  // the bottom centre lands at its drawn x and y times this, at depth z
        float z;
    };
    // The terrain at z 90 is twice as far as the sheet; a lift of 18 along the camera's level
    // pitch moves the ray 18 back, so it lands 108 / 45 times as far out, and stays lifted.
    const Case cases[] = {
        {"onto terrain twice as far", true, 0, 0, 2, 90},
        {"nothing hit", false, 0, 0, 1, 45},
        {"nothing hit, lifted: the lift cancels out", false, 0, 18, 1, 45},
        {"lifted, then dropped: the lift stays", true, 0, 18, 2.4f, 108},
    };
    for (const auto& c : cases) {
        PlacementScene s;
        if (c.terrain) s.Terrain(90);
        // The lowest ring point is at y -2 and half the stroke adds 0.15, so the pivot is about
        // (2, -2.15, 45). In the first case a scale of 2 puts it at (4, -4.3, 90); in the last,
        // 2.4 gives (4.8, -5.16, 108).
        auto& egg = s.Drawn({Ring(2, -1, 1)}, c.rayOffset, c.heightOffset);
        const Vector3 pivot = egg.pivotVertex;
        ExpectNear(egg.transform().position(), {pivot.x * c.scale, pivot.y * c.scale, c.z}, 2e-3f);
        EXPECT_NEAR(egg.transform().localScale().x, c.scale, 1e-3f) << c.name;
        EXPECT_NEAR(s.ScreenWidth(egg), egg.screenWidth, 0.05f) << c.name;
        // Without this, two widths of zero would pass the comparison above.
        EXPECT_GT(egg.screenWidth, 10) << c.name;
        EXPECT_EQ(s.TurnsOf(egg), std::vector<float>{0}) << c.name;
    }
}

TEST(AdaptiveDrawing, PulledBackTowardTheCameraItShrinksToKeepItsWidth) {
    PlacementScene s;
    s.Terrain(90);
    // The hit lies at twice the pivot, about (4, -4.3, 90), some 90.2 from the camera. Coming back
    // 2 along that ray leaves a depth of about 88, so the scale drops from 2 to about 88 / 45 =
    // 1.96.
    auto& egg = s.Drawn({Ring(2, -1, 1)}, 2);
    const Vector3 p = egg.transform().position();
    EXPECT_NEAR(engine::Distance(p, egg.pivotVertex * 2.0f), 2, 0.01f);
    EXPECT_LT(egg.transform().localScale().x, 2);
    EXPECT_NEAR(s.ScreenWidth(egg), egg.screenWidth, 0.05f);
}

TEST(AdaptiveDrawing, TheBottomCentreBecomesThePivot) {
    PlacementScene s;
    // A lopsided shape: widest at y 1, lowest at (0.5, -3, 45).
    auto& egg = s.Drawn({{{-3, 1, 45}, {4, 1, 45}}, {{0.5f, -3, 45}, {0.5f, 1, 45}}});
    // The pivot's x is the middle of the width, (-3 + 4) / 2 = 0.5, where the vertical stroke also
    // stands. Its y is under -3 because the stroke's thickness counts: about -3 - 0.15.
    const Vector3 pivot = egg.pivotVertex;
    EXPECT_NEAR(pivot.x, 0.5f, 0.2f);
    EXPECT_LT(pivot.y, -3);
    EXPECT_NEAR(pivot.z, 45, 0.01f);
    EXPECT_NEAR(egg.xMin, -egg.xMax, 1e-4f) << "extents around the new pivot";
    EXPECT_NEAR(egg.yMin, 0, 1e-4f);
    ExpectNear(egg.transform().position(), pivot);  // nothing hit: it stays where drawn
}

TEST(AdaptiveDrawing, TwoSeparateShapesAreDroppedEachUnderItsOwnBottomCentre) {
    PlacementScene s;
    s.Terrain(90);
    auto& first = s.Drawn({Ring(-6, 0, 1), Ring(6, 0, 1)});
    std::vector<PlainAdaptive*> eggs;
    for (auto* e : s.world.FindObjectsOfType<PlainAdaptive>()) eggs.push_back(e);
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_EQ(first.lines.size(), 1u);
    // Which egg took which ring is left open, so the sign of x is dropped: 6 times the scale of 2
    // is 12 on either side.
    for (auto* e : eggs) {
        const Vector3 p = e->transform().position();
        EXPECT_NEAR(std::fabs(p.x), 12, 0.01f);
        EXPECT_NEAR(p.y, 2 * (-1 - 0.15f), 0.01f) << "the ring's lowest edge, half a stroke below it";
        EXPECT_NEAR(p.z, 90, 0.01f);
    }
}

TEST(AdaptiveDrawing, ADropBehindTheCameraKeepsItsScale) {
    PlacementScene s;
    // Nothing is hit, and the pull back along the ray carries it far behind the camera.
    auto& egg = s.Drawn({Ring(2, -1, 1)}, 100);
    // The sheet is about 45.1 away along the ray, so going 100 back gives a depth near -55. A
    // scale of -55 / 45 would mirror the drawing, which is why the scale is expected to stay 1.
    const Vector3 p = egg.transform().position();
    EXPECT_LT(p.z, 0);
    EXPECT_EQ(egg.transform().localScale(), Vector3(1)) << "no infinite or negative scale";
    EXPECT_EQ(s.TurnsOf(egg).size(), 1u);
}

TEST(WorldDrawing, RibbonsWhileDrawnAndAFlatRebuildInTheKindsColour) {
    engine::TestWorld world;
    auto& drawing = world.CreateObject("leaf").Add<LeafDrawing>();
    EXPECT_EQ(drawing._lineMeshType, LineMeshType::XYZ);
    EXPECT_FLOAT_EQ(drawing.zSpacing, 0.5f);
    // Set before the load: the lines must come out in this colour although the record carries
    // another one for each of them.
    drawing.SetColor(engine::Color(0.2f, 0.4f, 0.9f, 1));
    drawing.thickness = 0.35f;

    DrawingData red =
        RecordOf(DrawingType::Leaf, {{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {{0, 2, 0}, {1, 3, 0}}}, 0.9f);
    for (auto& ld : *red.lines) ld.color = Vector4Data(1, 1, 0, 0);  // saved red
    ASSERT_TRUE(drawing.LoadDrawing(red, true));
    ASSERT_EQ(drawing.lines.size(), 2u);
    for (const auto& line : drawing.lines) {
        EXPECT_EQ(line->meshType(), LineMeshType::XY) << "rebuilt flat";
        EXPECT_TRUE(engine::Approximately(line->originalColor(), engine::Color(0.2f, 0.4f, 0.9f, 1)));
    }
    EXPECT_EQ(drawing._lineMeshType, LineMeshType::XYZ) << "new strokes are ribbons again";
    EXPECT_EQ(drawing.splitMode, DrawingSplitMode::ByInteractable);
    EXPECT_EQ(drawing.nextZIndex(), drawing.lines.back()->zIndex + 1);
}

TEST(WorldDrawing, SavedDataWithoutUsableLinesIsReportedAndTheDrawingCompletes) {
    struct Case {
        std::string name;
        DrawingData data;
        std::string line;
    };
    DrawingData none;
    // Lines that are present but empty: the optional holds a value, so this is a different input
    // from a record with no value there at all.
    none.lines.emplace();
    DrawingData empty = RecordOf(DrawingType::Leaf, {{}, {}}, 0.3f);
    for (const Case& c : {Case{"no lines", none, " attempted to load drawingData with no lines"},
                          Case{"lines without points", empty, " could not create lines from drawingData"}}) {
        engine::TestWorld world;
        auto& leaf = world.CreateObject("leaf").Add<LeafDrawing>();
        EXPECT_FALSE(leaf.LoadDrawing(c.data, false)) << c.name;
        // A failed load still completes the drawing; the false result and the warning are what
        // tell it from a good one.
        EXPECT_TRUE(leaf.completed);
        const std::string expected = "leaf " + std::to_string(leaf.sceneObject().instanceId()) + c.line;
        EXPECT_TRUE(world.log().Has(engine::LogLevel::Warning, expected)) << world.log().Dump();
    }
}

}  // namespace
}  // namespace game
