#include "game/cinematics/main_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "game/core/layer_constants.hpp"
#include "tests/game/cinematics/camera_fixture.hpp"

namespace game {
namespace {

using engine::Vector3;

// A camera standing on its destination's point with no follow distance, so moves are easy to read.
void FollowPointOnly(CameraScene& s, Vector3 point) {
    s.cam->zMod = 0;
    s.cam->baseOffset = 0;
    s.cam->SetTarget(point);
    s.cam->setup = true;
    s.cam->ResetShakePos();
}

TEST(MainCamera, SetupPlacesTheCameraOnItsViewingAxisAtTheFollowDistance) {
    CameraScene s({4, 0, 10});
    s.cam->SetPreset(1);
    EXPECT_TRUE(s.cam->setup);
    EXPECT_EQ(s.cam->targetObject.get(), &s.player.transform());
    EXPECT_FLOAT_EQ(s.cam->camera->fieldOfView, 20);
    const Vector3 forward = s.cameraObject.transform().forward();
    const Vector3 expected = Vector3(4, 0, 10) + forward * 124.0f;  // zoom 0.8: 0.8 x 130 + 20
    EXPECT_NEAR(engine::Magnitude(s.position() - expected), 0, 1e-3f);
    // Preset 2 narrows the view and lowers the pitch.
    s.cam->currentPreset = 2;
    s.Step();
    EXPECT_FLOAT_EQ(s.cam->camera->fieldOfView, 15);
    EXPECT_NEAR(s.cameraObject.transform().eulerAngles().x, 20, 1e-3f);
}

TEST(MainCamera, InASceneWithoutThePlayerTheFigureTaggedPlayerIsFollowed) {
    CameraScene s({-6, 0, 2}, true);
    s.cam->SetPreset(1);
    EXPECT_EQ(s.cam->targetObject.get(), &s.player.transform());
    EXPECT_EQ(s.cam->audioListener(), s.listener);
}

TEST(MainCamera, ZoomHalvesItsGapEachStepAndSnapsWithinAHundredth) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->SetZoom(1.2f);
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        s.Step();
        seen.push_back(s.cam->currentZoom());
    }
    const std::vector<float> expected{1.0f, 1.1f, 1.15f, 1.175f, 1.1875f, 1.19375f, 1.2f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i;
    EXPECT_EQ(s.cam->currentZoom(), 1.2f);
    EXPECT_NEAR(engine::Magnitude(s.cam->zoomOffset()), 176, 1e-3f);  // 1.2 x 130 + 20
    s.cam->SetZoom(1.205f);
    s.Step();
    EXPECT_EQ(s.cam->currentZoom(), 1.205f) << "a change of 0.01 or less is applied at once";
}

TEST(MainCamera, ZoomLevelOffsetGainsATenthPerSecondAndStopsAtItsTarget) {
    CameraScene s;
    s.cam->SetPreset(1);
    s.cam->SetZoomLevel(2.0f, 1);
    s.StepSeconds(1);
    EXPECT_NEAR(s.cam->zoomLevelOffset, 0.1f, 1e-4f);
    s.StepSeconds(25);
    EXPECT_EQ(s.cam->zoomLevelOffset, 2.0f);
    EXPECT_NEAR(engine::Magnitude(s.cam->zoomOffset()), 384, 1e-2f);  // (0.8 + 2) x 130 + 20
    // SetZoom(0) restores the default zoom and clears the zoom-level target.
    s.cam->zoom = 1.5f;
    s.cam->SetZoom(0);
    EXPECT_EQ(s.cam->zoom, s.cam->defaultZoom);
    EXPECT_EQ(s.cam->targetZoomLevelOffset(), 0);
    s.StepSeconds(2);
    EXPECT_NEAR(s.cam->zoomLevelOffset, 1.8f, 1e-3f) << "the offset moves back at the same rate";
}

// The camera's signed error along x after each of a few steps from 10 units away, by mode.
std::vector<float> Errors(CameraTransitionType mode, float speedMod, int steps) {
    CameraScene s;
    FollowPointOnly(s, {10, 0, 0});
    s.cam->transitionMode = mode;
    s.cam->SetSpeedMod(speedMod);
    std::vector<float> errors;
    for (int i = 0; i < steps; ++i) {
        s.Step();
        errors.push_back(10 - s.position().x);
    }
    return errors;
}

TEST(MainCamera, EachMovementModeApproachesItsDestinationByItsRule) {
    // Decelerating: 9.5 % of the remaining way each step.
    auto dec = Errors(CameraTransitionType::Decelerating, 1, 3);
    EXPECT_NEAR(dec[0], 9.05f, 1e-4f);
    EXPECT_NEAR(dec[1], 8.190250f, 1e-3f);
    EXPECT_NEAR(dec[2], 7.412176f, 1e-3f);
    // With a speed modifier of 15 the factor is 1.425: it passes the destination and swings back,
    // the error shrinking by 0.425 each step.
    auto swing = Errors(CameraTransitionType::Decelerating, 15, 3);
    EXPECT_NEAR(swing[0], -4.25f, 1e-3f);
    EXPECT_NEAR(swing[1], 1.80625f, 1e-3f);
    EXPECT_NEAR(swing[2], -0.767656f, 1e-3f);
    // A speed that would give a factor of 2 or more is held at 1.9, so the camera still settles.
    auto fast = Errors(CameraTransitionType::Decelerating, 40, 60);
    EXPECT_NEAR(fast[0], -9, 1e-3f);
    EXPECT_LT(std::fabs(fast.back()), 0.05f);
    // Smooth speeds up and never passes the destination: its first step, at a speed of 0.0001 x 15
    // times the modifier 15, goes 2.25 % of the way.
    auto smooth = Errors(CameraTransitionType::Smooth, 15, 400);
    EXPECT_NEAR(smooth[0], 9.775f, 1e-3f);
    for (float e : smooth) EXPECT_GE(e, -1e-5f);
    EXPECT_NEAR(smooth.back(), 0, 1e-3f);
    // Instant arrives in one step.
    EXPECT_NEAR(Errors(CameraTransitionType::Instant, 1, 1)[0], 0, 1e-5f);
}

TEST(MainCamera, AcceleratingKeepsItsFirstDirectionAndGoesStraightOnceTheDistanceGrows) {
    CameraScene s;
    FollowPointOnly(s, {10, 0, 0});
    s.cam->transitionMode = CameraTransitionType::Accelerating;
    s.Step(3);
    const float x = s.position().x;
    // Speeds of 0.0001, 0.0002 and 0.0003 of the first 10-unit delta.
    EXPECT_NEAR(x, 0.006f, 1e-4f) << "along the first delta, ever faster";
    EXPECT_TRUE(s.world.log().Contains(" - ")) << "each step's move goes to the debug lines";
    for (const auto& line : s.world.log().lines()) {
        if (line.text.find(" - ") != std::string::npos) {
            EXPECT_EQ(line.level, engine::LogLevel::Debug);
        }
    }
    // The destination moves away: in the first step in which the distance grew, the move is the delta.
    s.cam->SetTarget(Vector3(-50, 0, 0));
    s.Step();
    EXPECT_NEAR(s.position().x, -50, 1e-4f);
}

TEST(MainCamera, AFollowedTransformAddsTheTargetOffsetAndAPointDoesNot) {
    CameraScene s({3, 0, 0});
    s.cam->zMod = 0;
    s.cam->baseOffset = 0;
    s.cam->setup = true;
    s.cam->targetOffset = {0, 5, 0};
    s.cam->transitionMode = CameraTransitionType::Instant;
    s.cam->SetTarget(&s.player.transform());
    s.Step();
    EXPECT_NEAR(engine::Magnitude(s.position() - Vector3(3, 5, 0)), 0, 1e-4f);
    s.cam->SetTarget(Vector3(-2, 0, 0));
    s.Step();
    EXPECT_NEAR(engine::Magnitude(s.position() - Vector3(-2, 0, 0)), 0, 1e-4f);
}

TEST(MainCamera, TheFarClipPlaneReachesTheFarthestTerrainAtTheTopOfTheView) {
    struct Case {
        bool wall;
        bool intro;
        float expectedFar;  // < 0: computed from the wall
    };
    const float fov = 20;
    // The ray starts on the near plane (0.3 in front of the camera).
    const float wallDistance = (50 - 0.3f) / std::cos(fov * 0.5f * 0.017453292f);
    for (const Case& c : {Case{true, false, -1}, Case{false, false, 1000}, Case{true, true, 275}}) {
        SCOPED_TRACE(testing::Message() << "wall " << c.wall << " intro " << c.intro);
        CameraScene s;
        s.cameraObject.transform().SetRotation(engine::Quat::Euler(0, 0, 0));
        s.cam->camera->fieldOfView = fov;
        if (c.wall) {
            engine::SceneObject& wall = s.world.CreateObject("Terrain");
            wall.layer = LayerConstants::Terrain;
            wall.transform().SetPosition({0, 0, 50.5f});
            wall.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1000, 1000, 1}); });
        }
        FollowPointOnly(s, {0, 0, 0});
        if (c.intro) s.cam->SetupIntro();
        s.Step();
        const float expected =
            c.expectedFar < 0 ? wallDistance + s.cam->camera->nearClipPlane + 7 : c.expectedFar;
        EXPECT_NEAR(s.cam->camera->farClipPlane, expected, 0.05f);
        EXPECT_EQ(s.cam->updateDrawOnTop, c.wall || c.intro);
    }
}

TEST(MainCamera, FrustumPlanesFollowTheCameraAfterEachFrame) {
    CameraScene s;
    FollowPointOnly(s, {0, 0, 500});
    s.cam->transitionMode = CameraTransitionType::Instant;
    s.cameraObject.transform().SetRotation(engine::Quat::Euler(0, 0, 0));
    const engine::Bounds box({0, 0, 520}, {1, 1, 1});
    EXPECT_FALSE(engine::TestPlanesAABB(s.cam->frustum, engine::Bounds({0, 0, -520}, {1, 1, 1})));
    s.Step();
    EXPECT_TRUE(engine::TestPlanesAABB(s.cam->frustum, box));
    EXPECT_FALSE(engine::TestPlanesAABB(s.cam->frustum, engine::Bounds({0, 0, 480}, {1, 1, 1})))
        << "what lies behind the camera's new place is outside";
}

}  // namespace
}  // namespace game
