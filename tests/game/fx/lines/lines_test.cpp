/*
 * Builds a small world per case, steps it frame by frame and checks what the line components write
 * into the engine's line renderer and its material. LineFixture sets up a rope: a line object with
 * a head and numbered marker children, and the component under test added after them. Stepping a
 * frame lets the component collect its markers, place the head and copy marker positions to the
 * line's points; some cases call its methods directly to see one effect without a frame. Two
 * further tests cover a line stretched between two objects and a scrolling texture, with plain
 * worlds instead of the fixture.
 */
#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/lines/anchored_line_renderer.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_instantiator.hpp"
#include "game/fx/lines/local_line_renderer.hpp"
#include "game/fx/lines/moving_tile_line_renderer.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace game {
namespace {

using engine::ExpectNear;
using engine::Vector3;

// A line object at `origin` with a head child and the given markers (world positions).
struct LineFixture {
    // Owns the objects behind the raw pointers below, so those are good for as long as the fixture
    // lives and the object is not destroyed.
    engine::TestWorld world;
    engine::SceneObject* lineObject = nullptr;
    engine::SceneObject* head = nullptr;

    // With an empty marker list the component has to supply its own markers. Passing false for
    // withTemplate takes away the template it builds them from.
    explicit LineFixture(std::vector<Vector3> markers, Vector3 origin = Vector3(0.0f),
                         bool withTemplate = true) {
        if (withTemplate)
            world.resources().RegisterTemplate(LocalLineRenderer::kLandmarkPath,
                                               [](engine::SceneObject& root) { root.Add<Landmark>(); });
        lineObject = &world.CreateObject("Rope");
        lineObject->transform().SetPosition(origin);
        lineObject->Add<engine::LineRenderer>().SetSharedMaterial(
            engine::Material::Create("Engine/UnlitColor"));
        head = &Child("Head", origin);
        head->Add<LocalLineInstantiator>();
        // Names count from one but ids from zero: the first marker is "Landmark 1" with id 0. The
        // renumbering tests expect the same pairing from the component.
        for (size_t i = 0; i < markers.size(); ++i)
            Child(("Landmark " + std::to_string(i + 1)).c_str(), markers[i]).Add<Landmark>().id =
                static_cast<int>(i);
        // Added last, so the line renderer, the head and the markers are already there whenever
        // the component looks for them.
        lineObject->Add<LocalLineRenderer>();
    }
    engine::SceneObject& Child(const char* name, Vector3 at) {
        auto& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        // The position is set before parenting and kept through it, so a rope away from the world
        // origin does not shift its children by its own offset.
        o.transform().SetParent(&lineObject->transform(), true);
        return o;
    }
    LocalLineRenderer& line() { return *lineObject->Get<LocalLineRenderer>(); }
    engine::LineRenderer& renderer() { return *lineObject->Get<engine::LineRenderer>(); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        // A destroyed marker leaves an empty entry in the list, so it is tested before its name is
        // read.
        for (auto& m : line().landmarkObjects) out.push_back(m ? m->name : "(gone)");
        return out;
    }
    // Reads the texture scale from the shared material. The constructor creates a new material for
    // every fixture, so one test's scale cannot show up in another.
    float repeats() { return renderer().sharedMaterial()->mainTextureScale().x; }
};

// The first marker goes to the line's own origin and the second five units along x: {3, 1, 0}
// gives {3 + 5, 1, 0} = {8, 1, 0}. The head started at the origin, so finding it at {8, 1, 0}
// shows it was moved to the last marker.
TEST(LocalLineRenderer, ALineWithoutMarkersGetsTwoFiveUnitsApartAndItsHeadOnTheSecond) {
    LineFixture f({}, {3, 1, 0});
    f.world.StepFrame();
    ASSERT_EQ(f.line().landmarkObjects.size(), 2u);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"Landmark 1", "Landmark 2"}));
    ExpectNear(f.renderer().GetPosition(0), {3, 1, 0}, 1e-4f);
    ExpectNear(f.renderer().GetPosition(1), {8, 1, 0}, 1e-4f);
    ExpectNear(f.head->transform().position(), {8, 1, 0}, 1e-4f);
    EXPECT_EQ(f.line().landmarkObjects[1]->Get<Landmark>()->id, 1);
}

TEST(LocalLineRenderer, PointsFollowTheMarkersAndTheTextureRepeatsByLengthOrBySegment) {
    // Segments of 10 and 30 units make the length 40, and 40 * 0.25 = 10 repetitions. Moving the
    // last marker to {10, 10, 0} shortens the second segment to 10, so 20 * 0.25 = 5.
    LineFixture f({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}});
    f.world.StepFrame();
    ASSERT_EQ(f.line().positionCount, 3) << "three markers are kept as they are";
    ASSERT_EQ(f.renderer().positionCount(), 3);
    ExpectNear(f.renderer().GetPosition(2), {10, 30, 0}, 1e-4f);
    EXPECT_FLOAT_EQ(f.repeats(), 10.0f) << "40 units at 0.25 repetitions per unit";

    // A marker moved by animation or physics redraws the line through it.
    f.line().landmarkObjects[2]->transform().SetPosition({10, 10, 0});
    f.world.StepFrame();
    ExpectNear(f.renderer().GetPosition(2), {10, 10, 0}, 1e-4f);
    EXPECT_FLOAT_EQ(f.repeats(), 5.0f);

    f.line().tileByLength = false;
    // Called directly so that the changed tiling mode takes effect without waiting for a frame.
    // Marker positions no longer matter here: 2 segments * 0.25 = 0.5.
    f.line().UpdateLineRenderer();
    EXPECT_FLOAT_EQ(f.repeats(), 0.5f) << "0.25 per segment, two segments";
}

TEST(LocalLineRenderer, RequestsAddAContinuingPointAndRemoveTheLastButNeverBelowTwo) {
    LineFixture f({{0, 0, 0}, {2, 1, 0}});
    f.world.StepFrame();
    // A request flag is cleared once handled, even when it is refused because two points are the
    // minimum. A flag left set would remove a point later, as soon as a third one existed.
    f.line().removePoint = true;
    f.line().MainUpdate();
    EXPECT_FALSE(f.line().removePoint);
    EXPECT_EQ(f.line().landmarkObjects.size(), 2u);

    // The new point repeats the last segment: {2, 1, 0} + ({2, 1, 0} - {0, 0, 0}) = {4, 2, 0}. The
    // head moves along to the new end.
    f.line().addPoint = true;
    f.line().MainUpdate();
    ASSERT_EQ(f.line().landmarkObjects.size(), 3u);
    ExpectNear(f.line().landmarkObjects[2]->transform().position(), {4, 2, 0}, 1e-4f);
    ExpectNear(f.head->transform().position(), {4, 2, 0}, 1e-4f);

    f.line().removePoint = true;
    f.line().MainUpdate();
    f.world.StepFrame();
    EXPECT_EQ(f.renderer().positionCount(), 2);
    // Counting children shows that the removed marker's object has left the hierarchy too, not
    // just the component's list.
    EXPECT_EQ(f.lineObject->transform().childCount(), 3) << "head and two markers";
    ExpectNear(f.head->transform().position(), {2, 1, 0}, 1e-4f);
}

TEST(LocalLineRenderer, AHeadThatJumpsPastTheDistanceAddsOnePointWhereItIs) {
    LineFixture f({{0, 0, 0}, {5, 0, 0}});
    f.world.StepFrame();
    // The head is now 20 units from the last marker at x = 5. A single marker appears at the head
    // itself; the gap is not filled with evenly spaced ones.
    f.head->transform().SetPosition({25, 0, 0});
    f.world.StepFrame();
    ASSERT_EQ(f.line().landmarkObjects.size(), 3u);
    ExpectNear(f.line().landmarkObjects[2]->transform().position(), {25, 0, 0}, 1e-4f);
    // The newest marker lies under the head, so no gap is left to bridge. Further frames guard
    // against adding a point per frame after one jump.
    f.world.StepFrames(3);
    EXPECT_EQ(f.line().landmarkObjects.size(), 3u);
}

TEST(LocalLineRenderer, AddBeforeContinuesBackwardsAndRenumbersRemoveBeforeUndoesIt) {
    LineFixture f({{0, 0, 0}, {5, 0, 0}});
    f.world.StepFrame();
    // Mirrors the first segment backwards: {0, 0, 0} - ({5, 0, 0} - {0, 0, 0}) = {-5, 0, 0}. The
    // old markers move up one index, and names and ids are rewritten to match, so the last one now
    // has id 2.
    f.line().AddBefore();
    EXPECT_EQ(f.names(), (std::vector<std::string>{"Landmark 1", "Landmark 2", "Landmark 3"}));
    ExpectNear(f.line().landmarkObjects[0]->transform().position(), {-5, 0, 0}, 1e-4f);
    ExpectNear(f.line().landmarkObjects[1]->transform().position(), {0, 0, 0}, 1e-4f);
    EXPECT_EQ(f.line().landmarkObjects[2]->Get<Landmark>()->id, 2);
    ExpectNear(f.renderer().GetPosition(0), {-5, 0, 0}, 1e-4f);

    // Drops the marker at the front and renumbers again, so the old first marker gets back index
    // 0, id 0 and the name "Landmark 1".
    f.line().RemoveBefore();
    EXPECT_EQ(f.names(), (std::vector<std::string>{"Landmark 1", "Landmark 2"}));
    ExpectNear(f.renderer().GetPosition(0), {0, 0, 0}, 1e-4f);
    EXPECT_EQ(f.line().landmarkObjects[0]->Get<Landmark>()->id, 0);
}

TEST(LocalLineRenderer, TooFewMarkersOrNoTemplateChangeNothingAndPointsStopAtTheMarkers) {
    {
        SCOPED_TRACE("no marker template");
        LineFixture f({}, Vector3(0.0f), false);
        f.world.StepFrame();
        EXPECT_TRUE(f.line().landmarkObjects.empty());
        // Both calls must cope with an empty list. The one child counted afterwards is the head,
        // so neither call created anything.
        f.line().AddBefore();
        f.line().RemoveBefore();
        EXPECT_EQ(f.lineObject->transform().childCount(), 1);
        // The line asks for two points it has no markers for: they stay where they were.
        f.line().UpdateLineRenderer();
        EXPECT_EQ(f.renderer().positionCount(), 2);
    }
    {
        SCOPED_TRACE("a destroyed marker");
        LineFixture f({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});
        f.world.StepFrame();
        // Destroys the middle marker but leaves its list entry in place, so the indices of the
        // markers after it do not change.
        f.world.DestroyImmediate(f.line().landmarkObjects[1].get());
        f.line().landmarkObjects[2]->transform().SetPosition({4, 8, 0});
        f.line().UpdateLineRenderer();
        // Point 1 keeps its last position while point 2 still follows its marker to {4, 8, 0}: an
        // empty entry is skipped and does not end the update.
        ExpectNear(f.renderer().GetPosition(1), {4, 0, 0}, 1e-4f);
        ExpectNear(f.renderer().GetPosition(2), {4, 8, 0}, 1e-4f);
    }
}

// Anchor and weight share the same x, so the line hangs straight down and 10 - 3 = 7 units give a
// texture scale of 7 in x, with 1 in y. Once the target is gone, the second point falls back onto
// the anchor and the line has no length.
TEST(AnchoredLineRenderer, RunsFromTheAnchorToTheTargetTilingByHeightAndCollapsesWithoutIt) {
    engine::TestWorld world;
    auto& anchor = world.CreateObject("Anchor");
    anchor.transform().SetPosition({1, 10, 0});
    anchor.Add<engine::LineRenderer>().SetSharedMaterial(engine::Material::Create("Engine/UnlitColor"));
    auto& weight = world.CreateObject("Weight");
    weight.transform().SetPosition({1, 3, 0});
    auto& rope = anchor.AddWith<AnchoredLineRenderer>([&](AnchoredLineRenderer& a) {
        a.target = &weight.transform();
        a.adjustMaterial = true;
    });
    world.StepFrame();
    auto& line = *anchor.Get<engine::LineRenderer>();
    ExpectNear(line.GetPosition(0), {1, 10, 0}, 1e-4f);
    ExpectNear(line.GetPosition(1), {1, 3, 0}, 1e-4f);
    EXPECT_EQ(line.sharedMaterial()->GetTextureScale("_MainTex"), engine::Vector2(7, 1));
    world.Destroy(weight);
    // Destroy is followed by two frames, so the rope gets an update in which its target is already
    // missing.
    world.StepFrames(2);
    EXPECT_FALSE(rope.target);
    ExpectNear(line.GetPosition(1), {1, 10, 0}, 1e-4f);
}

TEST(MovingTileLineRenderer, ScrollsTheTextureInGameTimeWrappingAtOne) {
    engine::TestWorld world;
    auto& conveyor = world.CreateObject("Conveyor");
    conveyor.Add<engine::LineRenderer>().SetSharedMaterial(engine::Material::Create("Engine/UnlitColor"));
    auto& moving = conveyor.AddWith<MovingTileLineRenderer>([](MovingTileLineRenderer& m) {
        m.move = true;
        m.speed = 0.75f;
    });
    world.StepFrame(0.5f);
    world.StepFrame(0.5f);
    auto material = conveyor.Get<engine::LineRenderer>()->sharedMaterial();
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f, 1e-5f) << "0.75 + 0.75 wraps to 0.5";
    // The frame still runs but game time stands still, so an unchanged offset shows that the
    // scroll does not count real frame length.
    world.time().timeScale = 0;
    world.StepFrame(0.5f);
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f, 1e-5f) << "stopped under a menu";
    // Time runs again before the move flag is cleared, so the flag alone accounts for the offset
    // holding still in the last frame.
    world.time().timeScale = 1;
    moving.move = false;
    world.StepFrame(0.5f);
    EXPECT_NEAR(material->mainTextureOffset().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace game
