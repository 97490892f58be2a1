/*
 * Checks how a camera maps points between world, screen and viewport space, how it casts rays, and
 * which boxes its frustum planes let through. Each test builds its own TestWorld, places a camera
 * in it through one shared helper, and queries it without stepping a frame. Results must therefore
 * follow the camera's fields and the screen size as they stand at the moment of the call.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/math/quaternion.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/vector_near.hpp"

namespace engine {
namespace {

// The returned reference points into an object created by `world`, so it must not be used once
// that world is gone.
Camera& MakeCamera(World& world, bool ortho, Vector3 pos, Vector3 euler) {
    SceneObject& o = world.CreateObject("Camera");
    o.tag = "MainCamera";
    o.transform().SetPosition(pos);
    o.transform().SetEulerAngles(euler);
    auto& c = o.Add<Camera>();
    c.orthographic = ortho;
    // Set for perspective cameras too, so a test can flip `orthographic` later and get a view 12
    // units high.
    c.orthographicSize = 6.0f;
    c.fieldOfView = 50.0f;
    return c;
}

TEST(Camera, WorldToScreenToWorldRoundTripsForBothKinds) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        TestWorld world;
        Camera& cam = MakeCamera(world, ortho, {2, 3, -15}, {10, -20, 5});
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, -2, 3), Vector3(-3, 5, -4), Vector3(1, 1, 20)}) {
            // The z of `s` carries the depth, without which a pixel could not be turned back into
            // a single point. A mistake made alike in both directions would cancel out here; the
            // next test pins absolute values.
            Vector3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p, 1e-3f);
            Vector3 v = cam.WorldToViewportPoint(p);
            ExpectNear(cam.ViewportToWorldPoint(v), p, 1e-3f);
        }
    }
}

TEST(Camera, ScreenCoordinatesStartBottomLeftAndDepthIsDistanceAhead) {
    TestWorld world;
    Camera& cam = MakeCamera(world, false, {0, 0, -10}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), &cam);
    // The point straight ahead is the centre of the 1280x720 headless screen.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 0}), {640, 360, 10}, 1e-3f);
    Vector3 upRight = cam.WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, 640);
    EXPECT_GT(upRight.y, 360);
    // A ray through the screen centre runs along the camera's forward from its near plane.
    Ray r = cam.ScreenPointToRay({640, 360});
    ExpectNear(r.direction, Vec::forward, 1e-4f);
    ExpectNear(r.origin, {0, 0, -10 + cam.nearClipPlane}, 1e-4f);
    // Orthographic: the view is 2 * size high, whatever the depth.
    cam.orthographic = true;
    // Row 720 is the top edge, hence y = 6, and depth 5 from z = -10 gives z = -5.
    ExpectNear(cam.ScreenToWorldPoint({640, 720, 5}), {0, 6, -5}, 1e-3f);
    Ray o = cam.ViewportPointToRay({1, 0.5f});
    ExpectNear(o.direction, Vec::forward, 1e-5f);
    EXPECT_NEAR(o.origin.x, 6 * 1280.0f / 720.0f, 1e-3f);
    // The screen size follows the screen facts.
    world.system<Graphics>().SetScreenSize(800, 600);
    // Comes last because the pixel values above assume 1280x720. The aspect drops from about 1.78
    // to 1.33 at once.
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
}

TEST(Camera, FrustumPlanesAgainstBoxes) {
    TestWorld world;
    Camera& persp = MakeCamera(world, false, {0, 0, -10}, {0, 0, 0});
    // Puts the far plane at z = -10 + 100 = 90, which the boxes at 90 and 95 rely on; it must be
    // set before the planes are calculated.
    persp.farClipPlane = 100.0f;
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    const Case cases[] = {
        {"in front", Bounds({0, 0, 0}, {1, 1, 1}), true},
        {"behind", Bounds({0, 0, -20}, {1, 1, 1}), false},
        {"far off to the left", Bounds({-50, 0, 0}, {1, 1, 1}), false},
        {"straddling the left edge", Bounds({-7, 0, 0}, {4, 1, 1}), true},
        {"beyond the far plane", Bounds({0, 0, 95}, {1, 1, 1}), false},
        {"crossing the far plane", Bounds({0, 0, 90}, {1, 1, 1}), true},
        {"containing the camera", Bounds({0, 0, -10}, {50, 50, 50}), true},
        {"above the view", Bounds({0, 30, 10}, {1, 1, 1}), false},
        {"between camera and near plane", Bounds({0, 0, -9.9f}, {0.1f, 0.1f, 0.1f}), false},
    };
    auto planes = CalculateFrustumPlanes(persp);
    for (const Case& c : cases) EXPECT_EQ(TestPlanesAABB(planes, c.box), c.visible) << c.what;

    // A point exactly inside each plane: every plane's normal faces inward.
    for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint({0, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace engine
