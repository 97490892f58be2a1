/*
 * Exercises Billboard, which turns an object so that its back, the negative forward axis, points
 * at the main camera. The fixture supplies a world and a tagged camera; the tests create
 * billboards with chosen settings, step frames and compare the rotation with the direction to the
 * camera or with known angles. They cover the axis flags, damping, the spreading of updates over
 * frames, waiting while out of view, and the timed return to rest. Many cases set forceUpdate so
 * that visibility plays no part, and a renderTime of 0 where one frame must be enough.
 */
#include "game/fx/constraints/billboard.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
namespace Quat = engine::Quat;

// Gives each test a fresh world with the camera 10 units back on z. The member order is binding:
// world is declared before cameraObject, whose initializer calls into it.
class BillboardTest : public ::testing::Test {
public:
    engine::TestWorld world;
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");

    BillboardTest() {
        // The offset is static and outlives a test, so without this the starting value of 0 that
        // the stagger test expects would depend on which tests ran earlier.
        Billboard::ResetUniversalOffset();
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.Add<engine::Camera>();
    }

    // The pose is applied before the component is added, so the billboard has its rest rotation
    // from the beginning.
    template <class Init>
    Billboard& Make(const std::string& name, Vector3 at, Quaternion rest, Init init) {
        auto& o = world.CreateObject(name);
        o.transform().SetPositionAndRotation(at, rest);
        return o.AddWith<Billboard>(init);
    }
    // A quad to see; off the camera's view it is not drawn, so its billboard waits.
    static engine::SceneObject& AddQuad(engine::SceneObject& parent) {
        auto& quad = engine::CreatePrimitive(parent.world(), engine::PrimitiveType::Quad, "Quad");
        // Passing false keeps the quad's local pose, so it lies at the parent's position. That
        // puts it out of view when the parent stands at x 500.
        quad.transform().SetParent(&parent.transform(), false);
        return quad;
    }
    // Callers compare this unit vector with -forward, because the billboard turns its back to the
    // camera.
    Vector3 ToCamera(const Billboard& b) const {
        return engine::Normalized(cameraObject.transform().position() - b.transform().position());
    }
};

// A cosine above 0.9999 allows an error of about 0.8 degrees. Both inputs are normalized, so their
// lengths do not count.
void ExpectSameDirection(Vector3 a, Vector3 b) {
    EXPECT_GT(engine::Dot(engine::Normalized(a), engine::Normalized(b)), 0.9999f)
        << a.x << "," << a.y << "," << a.z;
}

// Distance between two angles in degrees, the short way: 350 and 10 differ by 340, and 360 - 340
// gives 20. An Euler angle may read back as 359.99 where 0 is expected, which a plain difference
// would reject.
float AngleDiff(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST_F(BillboardTest, AxisFlagsTurnOnlyTheChosenAnglesTowardTheCamera) {
    struct Case {
        const char* name;
        bool x, y;
        Vector3 camera;
        float restYaw;
        float offset;
        bool backFacesCamera;  // the object's back (-forward) points straight at the camera
        float pitch, yaw;      // expected Euler angles when not checked by direction; NAN to skip
    };
    // A camera 5 up and 10 back needs a pitch of atan(5/10) = 26.565 degrees, and an
    // xRotationOffset of 10 leaves 16.565. Rows that cannot end up facing the camera exactly list
    // angles in place of the direction check.
    const Case cases[] = {
        {"pitch only tips toward the camera", true, false, {0, 5, -10}, 0, 0, true, NAN, NAN},
        {"pitch only keeps the rest yaw", true, false, {0, 5, -10}, 30, 0, false, 26.565f, 30},
        {"pitch offset adds degrees", true, false, {0, 5, -10}, 0, 10, false, 16.565f, 0},
        {"yaw only", false, true, {10, 0, -10}, 0, 0, true, NAN, NAN},
        {"pitch and yaw face it fully", true, true, {10, 5, -10}, 0, 0, true, NAN, NAN},
        {"neither keeps the rest rotation", false, false, {10, 5, -10}, 40, 0, false, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cameraObject.transform().SetPosition(c.camera);
        auto& b = Make(c.name, {0, 0, 0}, Quat::Euler(0, c.restYaw, 0), [&](Billboard& bb) {
            bb.x = c.x;
            bb.y = c.y;
            bb.xRotationOffset = c.offset;
            bb.forceUpdate = true;
            bb.renderTime = 0;
        });
        world.StepFrame();
        if (c.backFacesCamera) ExpectSameDirection(-b.transform().forward(), ToCamera(b));
        Vector3 e = b.transform().eulerAngles();
        // NAN has to be recognised with isnan, as it compares unequal even to itself.
        if (!std::isnan(c.pitch)) {
            EXPECT_LT(AngleDiff(e.x, c.pitch), 0.01f) << e.x;
        }
        if (!std::isnan(c.yaw)) {
            EXPECT_LT(AngleDiff(e.y, c.yaw), 0.01f) << e.y;
        }
        EXPECT_LT(AngleDiff(e.z, 0), 0.01f);
        world.Destroy(b.sceneObject());
    }
}

TEST_F(BillboardTest, DampingPullsTowardTheRestRotationTheShortWayRound) {
    struct Case {
        float dampen;
        float facingShare;  // of the way from the rest rotation to the facing one
    };
    // The camera sits where facing it needs a yaw of 350 while the rest yaw is 10: the blend must
    // pass through 0, not swing round through 180.
    const float yawToCamera = 170.0f * 3.14159265f / 180.0f;
    // Yaw 170 places the camera at about (1.74, 0, -9.85). Turning the back to it means looking
    // the opposite way, 170 + 180 = 350.
    cameraObject.transform().SetPosition({10 * std::sin(yawToCamera), 0, 10 * std::cos(yawToCamera)});
    const Quaternion rest = Quat::Euler(0, 10, 0), facing = Quat::Euler(0, 350, 0);
    // Values outside 0 to 1 are expected to clamp: 2 acts like 1 and stays at rest, and -1 acts
    // like 0 and faces the camera fully.
    for (Case c : {Case{0, 1}, Case{0.5f, 0.5f}, Case{1, 0}, Case{2, 0}, Case{-1, 1}}) {
        SCOPED_TRACE(c.dampen);
        auto& b = Make("Damped", {0, 0, 0}, rest, [&](Billboard& bb) {
            bb.x = false;
            bb.y = true;
            bb.dampenAmount = c.dampen;
            bb.forceUpdate = true;
            bb.renderTime = 0;
        });
        world.StepFrame();
        float fromRest = Quat::Angle(b.transform().rotation(), rest);
        // Rest and facing lie 20 degrees apart, so a dampenAmount of 0.5 must end 10 from both.
        // Averaging the raw angles would give (10 + 350) / 2 = 180, which is 170 from both.
        EXPECT_NEAR(fromRest, 20.0f * c.facingShare, 0.05f);
        EXPECT_NEAR(Quat::Angle(b.transform().rotation(), facing), 20.0f * (1 - c.facingShare), 0.05f);
        world.Destroy(b.sceneObject());
    }
}

TEST_F(BillboardTest, BillboardsStartedTogetherUpdateInDifferentFrames) {
    auto& a = Make("A", {-1, 0, 0}, Quat::Identity(), [](Billboard& b) { b.forceUpdate = true; });
    auto& b = Make("B", {1, 0, 0}, Quat::Identity(), [](Billboard& bb) { bb.forceUpdate = true; });
    // Adding the billboards leaves the shared offset alone; it grows once frames run, to 0.0332
    // for these two.
    EXPECT_FLOAT_EQ(Billboard::universalOffset(), 0);
    std::vector<int> updatesA, updatesB;
    for (int frame = 0; frame < 12; ++frame) {
        world.StepFrame();
        // A counter equal to renderTime is taken as the mark of an update in this frame, so
        // updates can be seen without any change of rotation.
        if (a.renderCounter() == a.renderTime) updatesA.push_back(frame);
        if (b.renderCounter() == b.renderTime) updatesB.push_back(frame);
    }
    EXPECT_NEAR(Billboard::universalOffset(), 0.0332f, 1e-6f);
    // Several updates are required of both, because an empty list would let the loop below pass
    // without comparing anything.
    ASSERT_GE(updatesA.size(), 3u);
    ASSERT_GE(updatesB.size(), 3u);
    for (int f : updatesA) EXPECT_EQ(std::count(updatesB.begin(), updatesB.end(), f), 0) << f;
}

TEST_F(BillboardTest, ARenderTimeOfZeroOrLessUpdatesEveryFrame) {
    for (float renderTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(renderTime);
        auto& b = Make("Fast", {0, 0, 0}, Quat::Identity(), [&](Billboard& bb) {
            // Only y is set; x stays at its default, which has to be on, since the camera stands 2
            // units up and full facing needs pitch as well.
            bb.y = true;
            bb.forceUpdate = true;
            bb.renderTime = renderTime;
        });
        for (int frame = 0; frame < 5; ++frame) {
            // The camera moves through x -6, -3, 0, 3 and 6 ahead of each step, so a skipped
            // update would leave the billboard facing the previous place.
            cameraObject.transform().SetPosition({static_cast<float>(frame) * 3 - 6, 2, -10});
            world.StepFrame();
            ExpectSameDirection(-b.transform().forward(), ToCamera(b));
            EXPECT_FALSE(std::isnan(b.renderCounter()));
        }
        world.Destroy(b.sceneObject());
    }
}

TEST_F(BillboardTest, AnUnseenBillboardWaitsUnlessForcedAndAnEmptyRendererHandsOverToForce) {
    // Despite the variable's name this one begins out of view. Facing the camera from x 500 would
    // take a yaw near 89 degrees, so a rotation still at identity clearly means that no update
    // ran.
    auto& seen = Make("Unseen", {500, 0, 0}, Quat::Identity(), [](Billboard& b) { b.y = true; });
    AddQuad(seen.sceneObject());
    auto& forced = Make("Forced", {-500, 0, 0}, Quat::Identity(), [](Billboard& b) {
        b.y = true;
        b.forceUpdate = true;
    });
    AddQuad(forced.sceneObject());
    world.StepFrames(10);
    EXPECT_LT(Quat::Angle(seen.transform().rotation(), Quat::Identity()), 0.01f);
    ExpectSameDirection(-forced.transform().forward(), ToCamera(forced));

    seen.transform().SetPosition({1, 0, 0});  // into view: it turns at its next update
    world.StepFrames(10);
    ExpectSameDirection(-seen.transform().forward(), ToCamera(seen));

    // With its only renderer switched off there is nothing to watch, so it updates regardless.
    seen.transform().GetChild(0)->sceneObject().SetActive(false);
    world.StepFrames(10);
    // The billboard has switched this flag on by itself. The move out to x 600 then confirms that
    // it turns while out of view.
    EXPECT_TRUE(seen.forceUpdate);
    seen.transform().SetPosition({600, 0, 0});
    world.StepFrames(10);
    ExpectSameDirection(-seen.transform().forward(), ToCamera(seen));
}

TEST_F(BillboardTest, DisableTurnsBackToRestInHalfASecondThenSwitchesOff) {
    const Quaternion rest = Quat::Euler(0, 0, 0);
    // This diagonal place asks for a turn of 45 degrees, which leaves a clear way back to rest to
    // measure.
    cameraObject.transform().SetPosition({10, 0, -10});
    auto& b = Make("Boss", {0, 0, 0}, rest, [](Billboard& bb) {
        bb.y = true;
        bb.forceUpdate = true;
    });
    world.StepFrames(5);
    const float facingAngle = Quat::Angle(b.transform().rotation(), rest);
    ASSERT_GT(facingAngle, 40.0f);

    EXPECT_TRUE(b.Call("Disable"));
    EXPECT_TRUE(b.disabling());
    float last = facingAngle;
    for (int frame = 0; frame < 28; ++frame) {  // under 0.5 s: the turn only shrinks
        world.StepFrame();
        float now = Quat::Angle(b.transform().rotation(), rest);
        EXPECT_LE(now, last + 1e-3f) << frame;
        last = now;
    }
    // These frames carry the turn past the half second, where the component ends its disabling
    // state and switches itself off.
    world.StepFrames(4);
    EXPECT_LT(Quat::Angle(b.transform().rotation(), rest), 0.01f);
    EXPECT_FALSE(b.enabled());
    EXPECT_FALSE(b.disabling());
    // The camera has not moved, so an update still running would turn the object away from rest
    // again.
    world.StepFrames(10);
    EXPECT_LT(Quat::Angle(b.transform().rotation(), rest), 0.01f);

    // Enabled again, it resumes facing the camera.
    b.SetEnabled(true);
    world.StepFrames(5);
    ExpectSameDirection(-b.transform().forward(), ToCamera(b));
}

TEST_F(BillboardTest, WithoutAMainCameraNothingTurns) {
    auto& b = Make("Alone", {0, 0, 0}, Quat::Euler(0, 25, 0), [](Billboard& bb) {
        bb.y = true;
        bb.forceUpdate = true;
    });
    // Immediate destruction means that no frame runs with a camera present. From here on the
    // fixture's cameraObject refers to a destroyed object, so neither it nor ToCamera may be used
    // in this test.
    world.DestroyImmediate(&cameraObject);
    world.StepFrames(10);
    EXPECT_LT(Quat::Angle(b.transform().rotation(), Quat::Euler(0, 25, 0)), 0.01f);
    // With no camera the target is the object's own 25 degrees of yaw, not identity.
    EXPECT_LT(Quat::Angle(b.GetTargetRotation(), Quat::Euler(0, 25, 0)), 0.01f);
}

}  // namespace
}  // namespace game
