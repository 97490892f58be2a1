// Teleporters, the waterfall slide point and the pipe ride.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.hpp"
#include "game/world/collectibles/page_fragments.hpp"
#include "game/world/rides/pipe_inside.hpp"
#include "game/world/rides/teleporter.hpp"
#include "game/world/rides/waterfall_slide_point.hpp"
#include "tests/game/world/machines/lifts_fixture.hpp"

namespace lifts_test {
namespace {

using game::PipeInside;
using game::Teleporter;
using game::WaterfallSlidePoint;

// One teleporter with its exit in the lifts scene. The pointers stay null until Make has run.
struct Gallery : Lifts {
    Teleporter* teleporter = nullptr;
    engine::SceneObject* exit = nullptr;

    // Teleporter at (0, 10, 0), exit at (100, 50, 20): a full displacement is (100, 40, 20). The
    // exit is a child of the teleporter but is placed in world coordinates, after parenting.
    Teleporter& Make(bool keepXY, bool forceCamera, bool preserveMomentum = true) {
        engine::SceneObject& o = world.CreateObject("Teleporter");
        o.transform().SetPosition({0, 10, 0});
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({4, 4, 4});
            b.SetTrigger(true);
        });
        exit = &world.CreateObject("Exit");
        exit->transform().SetParent(&o.transform());
        exit->transform().SetPosition({100, 50, 20});
        teleporter = &o.AddWith<Teleporter>([&](Teleporter& t) {
            t.keepXY = keepXY;
            t.forceCameraUpdate = forceCamera;
            t.preserveMomentum = preserveMomentum;
        });
        // Lets the new components have a frame before a test calls into them.
        world.StepFrame();
        return *teleporter;
    }
};

TEST(Teleporter, WithoutKeepXYOnlyTheHeightOffsetCarriesOverAndTheWalkStops) {
    struct Case {
        bool keepXY;
        Vector3 arrival;
        bool stillMoving;
    };
    // The player is off the teleporter's centre by (1, -1, -1). Without keepXY only the -1 in
    // height is added to the exit, giving (100, 49, 20). With it the whole offset is, z included,
    // giving (101, 49, 19).
    const Vector3 p{1, 9, -1};
    for (const Case c : {Case{false, {100, 49, 20}, false}, Case{true, {101, 49, 19}, true}}) {
        Gallery g;
        Teleporter& t = g.Make(c.keepXY, false);
        g.player->transform().SetPosition(p);
        g.player->moving = true;
        // The trigger is called directly, so no physics step moves the player before the checks.
        t.OnTriggerEnter(*g.player->collider);
        EXPECT_LT(engine::Distance(g.player->transform().position(), c.arrival), 1e-4f) << c.keepXY;
        EXPECT_EQ(g.player->moving, c.stillMoving) << c.keepXY;
    }
}

TEST(Teleporter, ForceCameraUpdateMovesTheCameraByTheSameDisplacement) {
    for (const bool force : {false, true}) {
        Gallery g;
        Teleporter& t = g.Make(true, force);
        g.player->transform().SetPosition({1, 9, -1});
        engine::Transform& cam = g.camera->transform();
        // The camera's offset from the player before the jump. If it is unchanged afterwards, both
        // have moved by the same amount.
        const Vector3 view = cam.position() - g.player->transform().position();
        const Vector3 before = cam.position();
        t.OnTriggerEnter(*g.player->collider);
        if (force) {
            EXPECT_LT(engine::Distance(cam.position() - g.player->transform().position(), view), 1e-3f);
            // The rest position has to move along with the camera, not only the camera's current
            // place.
            EXPECT_EQ(g.camera->restPosition(), cam.position());
        } else {
            EXPECT_EQ(cam.position(), before);
        }
    }
}

TEST(Teleporter, MomentumIsKeptUnlessTurnedOffAndOthersThanThePlayerStay) {
    for (const bool preserve : {true, false}) {
        Gallery g;
        Teleporter& t = g.Make(true, false, preserve);
        // The body must be dynamic to carry a velocity, and without gravity only the teleporter
        // can change the -7.
        g.player->rigidbody->SetKinematic(false);
        g.player->rigidbody->SetUseGravity(false);
        g.player->rigidbody->SetVelocity({0, -7, 0});
        t.OnTriggerEnter(*g.player->collider);
        EXPECT_FLOAT_EQ(g.player->rigidbody->velocity().y, preserve ? -7.0f : 0.0f);
    }
    Gallery g;
    Teleporter& t = g.Make(false, false);
    engine::SceneObject& rock = g.world.CreateObject("Rock");
    auto& s = rock.Add<engine::SphereCollider>();
    // A teleported rock would end up at (100, 40, 20), so staying at the origin shows that it was
    // ignored.
    t.OnTriggerEnter(s);
    EXPECT_EQ(rock.transform().position(), Vector3(0, 0, 0));
}

TEST(WaterfallSlidePoint, ThePlayerRidesTheCarrierRigidlyAndIsLetOffWhereItIs) {
    Lifts l;
    engine::SceneObject& o = l.world.CreateObject("Slide Point");
    o.transform().SetPosition({5, 20, 0});
    auto& slide = o.Add<WaterfallSlidePoint>();
    l.world.StepFrame();
    l.player->transform().SetPosition({5, 21, 0});
    // A request flag: the next frame attaches the player and clears it.
    slide.attachTrigger = true;
    l.world.StepFrame();
    EXPECT_FALSE(slide.attachTrigger);
    EXPECT_EQ(l.player->transform().parent(), &o.transform());
    EXPECT_FALSE(l.player->collider->enabled());
    // The player stood one unit above the carrier, so moving the carrier to (5, 5, 3) must bring
    // the player to (5, 6, 3).
    o.transform().SetPosition({5, 5, 3});
    l.world.StepFrame();
    EXPECT_LT(engine::Distance(l.player->transform().position(), Vector3(5, 6, 3)), 1e-4f);
    slide.DetachPlayer();
    EXPECT_EQ(l.player->transform().parent(), nullptr);
    EXPECT_TRUE(l.player->collider->enabled());
    EXPECT_FALSE(o.activeSelf());
    // Letting the player off also sends the carrier back to its starting place, ready for another
    // ride.
    EXPECT_EQ(o.transform().position(), Vector3(5, 20, 0));
}

TEST(WaterfallSlidePoint, AParkedCarrierNeverActiveTakesThePlayerWhereItIsParked) {
    Lifts l;
    engine::SceneObject& top = l.world.CreateObject("Slide Top");
    top.transform().SetPosition({280, -16, 6});
    engine::SceneObject& o = l.world.CreateObject("Slide Point");
    // Parenting with false keeps the local position of zero, so the carrier sits exactly at Slide
    // Top.
    o.transform().SetParent(&top.transform(), false);
    o.SetActive(false);
    auto& slide = o.Add<WaterfallSlidePoint>();
    l.world.StepFrame();
    l.player->transform().SetPosition({279, -13, 6});
    // The carrier has been inactive since before the component was added, so attaching cannot rely
    // on an earlier active frame having noted its home position.
    slide.AttachPlayer();
    l.world.StepFrames(2);
    EXPECT_EQ(o.transform().position(), Vector3(280, -16, 6)) << "not sent to the origin";
    // The player keeps its own offset of (-1, 3, 0) from the carrier.
    EXPECT_LT(engine::Distance(l.player->transform().position(), Vector3(279, -13, 6)), 1e-4f)
        << "the player rides from where it stood";
    slide.DetachPlayer();
    EXPECT_EQ(o.transform().position(), Vector3(280, -16, 6));
}

TEST(PipeInside, ItWaitsForTheElevatorThenScrollsWrapsAndPullsTheCameraBackOnce) {
    Lifts l;
    engine::SceneObject& o = l.world.CreateObject("Pipe");
    engine::SceneObject& p = l.world.CreateObject("Pages");
    p.transform().SetPosition({0, 30, 0});
    auto& pages = p.Add<game::PageFragments>();
    auto& pipe = o.AddWith<PipeInside>([&](PipeInside& r) { r.pages = pages; });
    l.world.StepSeconds(1);
    EXPECT_EQ(o.transform().position().y, 0) << "still until switched on";

    l.camera->StartCinematic(Vector3(0, 2, 0), 0.85f, false, true, true);
    pipe.disabled = false;
    // The wait lasts 3 s and is checked at 2.9 and 3.1. The second spent disabled does not count
    // towards it, or the pull back would already have happened here.
    l.world.StepSeconds(2.9f);
    EXPECT_FALSE(pipe.zoomedOut());
    EXPECT_EQ(p.transform().position().y, 30);
    l.world.StepSeconds(0.2f);
    EXPECT_TRUE(pipe.zoomedOut());
    // The target rises from height 2 to 12 and the zoom goes from 0.85 to 0.7.
    EXPECT_LT(engine::Distance(l.camera->targetVector, Vector3(0, 12, 0)), 1e-4f);
    EXPECT_FLOAT_EQ(l.camera->zoom, 0.7f);
    // Moves the target away by hand, so that a second pull back would show in the check below.
    l.camera->SetTarget(Vector3(0, 0, 0));
    l.world.StepSeconds(7);
    EXPECT_EQ(l.camera->targetVector, Vector3(0, 0, 0)) << "the camera pulls back only once";
    const float y = o.transform().position().y;
    EXPECT_GT(y, -10);
    EXPECT_LE(y, 10) << "a 20-unit repeat";
    // The pages sink one unit a second without wrapping: 0.1 s of scrolling before the 7 s makes
    // 7.1 units.
    EXPECT_NEAR(p.transform().position().y, 30 - 7.1f, 0.05f);
    pages.pickedUp = true;
    l.world.StepSeconds(1);
    EXPECT_NEAR(p.transform().position().y, 30 - 7.1f, 0.05f) << "picked up, the pages stay";
}

TEST(PipeInside, APipeHungBelowTheOriginScrollsAroundWhereItHangs) {
    Lifts l;
    engine::SceneObject& ride = l.world.CreateObject("Pipe Ride");
    ride.transform().SetPosition({400, -200, 6});
    engine::SceneObject& o = l.world.CreateObject("Pipe");
    // The pipe's local position is zero, so it hangs at y = -200 and its 20-unit repeat must run
    // from -210 to -190. Wrapping around world zero would throw it far out of that range.
    o.transform().SetParent(&ride.transform(), false);
    auto& pipe = o.Add<PipeInside>();
    pipe.disabled = false;
    // Checked every second over 30 s, so a pipe that slowly drifts away is caught as well as one
    // that jumps.
    for (int second = 0; second < 30; ++second) {
        l.world.StepSeconds(1);
        const float y = o.transform().position().y;
        ASSERT_GT(y, -210) << "after " << second + 1 << " s";
        ASSERT_LE(y, -190) << "after " << second + 1 << " s: the pipe stays round the falling player";
    }
}

}  // namespace
}  // namespace lifts_test
