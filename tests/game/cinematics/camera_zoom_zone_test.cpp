/*
 * Moves a player in and out of a spherical zone and checks which zoom offset, target and speed the
 * zone gives the camera. ZoneScene starts with the player outside, and MoveTo places the player
 * and runs the frames in which physics reports the change and the zone answers. Presence can also
 * end without the player leaving, through a cinematic or through death.
 */
#include "game/cinematics/camera_zoom_zone.hpp"

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {
namespace {

using engine::Vector3;

// Ten times the zone's radius from its centre, and also where the player starts, so each scene
// begins with an empty zone.
const Vector3 kOutside{40, 0, 0};

// A camera following the player, and a sphere zone of radius 4 at the origin.
struct ZoneScene : CameraScene {
    engine::SceneObject& zoneObject = world.CreateObject("Zoom Zone");
    CameraZoomZone* zone = nullptr;

    explicit ZoneScene(ZoomLevel level = ZoomLevel::Nearest, bool distanceSensitive = false)
        : CameraScene(kOutside) {
        cam->SetPreset(1);
        zoneObject.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(4);
            s.SetTrigger(true);
        });
        zone = &zoneObject.AddWith<CameraZoomZone>([&](CameraZoomZone& z) {
            z.level = level;
            z.distanceSensitive = distanceSensitive;
        });
        Step();
    }
    void MoveTo(Vector3 p) {
        player.transform().SetPosition(p);
        // Two frames leave room for both the trigger report and the zone's reaction before
        // anything is checked.
        Step(2);
    }
};

TEST(CameraZoomZone, EachLevelSetsItsOffsetWhileThePlayerIsInside) {
    const struct {
        ZoomLevel level;
        float offset;
    } cases[] = {{ZoomLevel::Nearest, 2.0f},    {ZoomLevel::Near, 1.0f},
                 {ZoomLevel::Default, 0},       {ZoomLevel::Far, -0.125f},
                 {ZoomLevel::Farthest, -0.35f}, {ZoomLevel::SuperMondoRidiculousFar, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        ZoneScene s(c.level);
        // The radius is kept squared, 4 * 4 = 16, and the same 16 divides the squared distance in
        // the test of distance-sensitive zones.
        EXPECT_FLOAT_EQ(s.zone->radiusSquared(), 16);
        s.MoveTo({0, 0, 0});
        EXPECT_TRUE(s.zone->playerIsPresent());
        EXPECT_FLOAT_EQ(s.cam->targetZoomLevelOffset(), c.offset);
        s.StepSeconds(1);
        s.MoveTo(kOutside);
        EXPECT_FALSE(s.zone->playerIsPresent());
        EXPECT_EQ(s.cam->targetZoomLevelOffset(), 0) << "leaving resets the zoom level";
    }
    // A value outside the enum falls back to 0, the offset of Default.
    EXPECT_EQ(ZoomLevelOffset(static_cast<ZoomLevel>(9)), 0);
}

TEST(CameraZoomZone, ADistanceSensitiveZoneScalesByNearnessToTheCentre) {
    // Near has an offset of 1, so the results show the scale itself: 1 - d * d / 16. At distance 2
    // that is 1 - 4 / 16 = 0.75, and at 3.9, just inside the edge, about 0.05.
    ZoneScene s(ZoomLevel::Near, true);
    s.MoveTo({0, 0, 0});
    EXPECT_NEAR(s.cam->targetZoomLevelOffset(), 1.0f, 1e-4f) << "full offset at the centre";
    s.MoveTo({2, 0, 0});
    EXPECT_NEAR(s.cam->targetZoomLevelOffset(), 1 - 4.0f / 16, 1e-3f);
    s.MoveTo({3.9f, 0, 0});
    EXPECT_NEAR(s.cam->targetZoomLevelOffset(), 1 - 3.9f * 3.9f / 16, 1e-3f);
}

TEST(CameraZoomZone, ACinematicClearsPresenceWithoutTouchingTheCamera) {
    ZoneScene s;
    s.MoveTo({0, 0, 0});
    s.StepSeconds(1);
    s.cam->StartCinematic(Vector3(20, 0, 0), 0, false, true, true);
    // Read after the cinematic has started, so the comparison covers only what the zone does in
    // the following frame.
    const float target = s.cam->targetZoomLevelOffset();
    s.Step();
    EXPECT_FALSE(s.zone->playerIsPresent());
    EXPECT_TRUE(s.cam->inCutscene) << "the zone does not end the cinematic";
    EXPECT_FALSE(s.cam->targetObject) << "nor retarget the camera";
    EXPECT_EQ(s.cam->targetZoomLevelOffset(), target);
    s.cam->EndCinematic(true);
    // The player never moved, so no new entry is reported; presence has to come back from the
    // report that the player is still inside.
    s.Step(2);
    EXPECT_TRUE(s.zone->playerIsPresent()) << "the stay report sets it again";
}

TEST(CameraZoomZone, AZoomPointTakesTheCameraAndGivesItBackOnLeaving) {
    ZoneScene s;
    engine::SceneObject& point = s.world.CreateObject("Look Here");
    point.transform().SetPosition({0, 0, 30});
    // Set before the player enters, since the zone hands the camera over on entry.
    s.zone->zoomPoint = &point.transform();
    s.MoveTo({0, 0, 0});
    EXPECT_EQ(s.cam->targetObject.get(), &point.transform());
    EXPECT_FALSE(s.cam->followPlayer);
    EXPECT_EQ(s.cam->transitionMode, CameraTransitionType::Smooth);
    EXPECT_EQ(s.cam->speedMod(), 15);
    s.MoveTo(kOutside);
    EXPECT_EQ(s.cam->targetObject.get(), &s.player.transform());
    EXPECT_TRUE(s.cam->followPlayer);
    EXPECT_EQ(s.cam->speedMod(), 1);
    EXPECT_EQ(s.cam->transitionMode, CameraTransitionType::Decelerating);
}

TEST(CameraZoomZone, ADeadPlayerStopsCounting) {
    ZoneScene s;
    s.MoveTo({0, 0, 0});
    s.StepSeconds(1);
    // The player stays at the centre, so only the flag can end the presence and reset the offset.
    s.figure->isDead = true;
    s.Step();
    EXPECT_FALSE(s.zone->playerIsPresent());
    EXPECT_EQ(s.cam->targetZoomLevelOffset(), 0);
}

}  // namespace
}  // namespace game
