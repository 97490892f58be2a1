/*
 * Pins down the conventions of the math library with small worked values: rotation order and axes,
 * clamping and wrapping of scalars, tolerant comparison of vectors, and the edges of rays, bounds
 * and random ranges. Most checks compare with a tolerance, because the results pass through
 * trigonometry or float rounding. Angles are in degrees throughout. The tests share no state, so a
 * failure points at one group of functions.
 */
#include "engine/math/math.hpp"

#include <gtest/gtest.h>

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"

namespace engine {
namespace {

TEST(Euler, RoundTripsInZeroTo360) {
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30}, {0, 0, 90},    {350, 0, 0}, {45, 270, 0},
                             {80, 10, 300}, {0, 180, 45}, {300, 359, 1}, {5, 0, 180}};
    for (const Vector3& e : cases) {
        // The way back goes through a quaternion, which does not remember the triple it was made
        // from.
        Vector3 back = Quat::EulerAngles(Quat::Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // The same rotation, whatever the triple.
        EXPECT_LT(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0.01f) << e.x << "," << e.y << "," << e.z;
        // Beyond straight up or down, a second triple names the same rotation: (100, 0, 0) equals
        // (80, 180, 180). The components are therefore compared just where x lies within 90
        // degrees of level; elsewhere the angle check above has to do.
        if (e.x < 90 || e.x > 270) {
            EXPECT_NEAR(back.x, e.x, 1e-3f);
            EXPECT_NEAR(back.y, e.y, 1e-3f);
            EXPECT_NEAR(back.z, e.z, 1e-3f);
        }
    }
    // Negative angles come back in the 0 to 360 range, so -90 reads as 270.
    EXPECT_NEAR(Quat::EulerAngles(Quat::Euler(0, 0, -90)).z, 270.0f, 1e-3f);
}

TEST(Rotation, OrderIsZThenXThenYAndForwardIsPlusZ) {
    // With Y applied first, forward would turn to (1, 0, 0) and X would leave it there, so the
    // result tells the two orders apart.
    Vector3 v = Quat::Euler(90, 90, 0) * Vector3(0, 0, 1);  // X turns forward down, then Y turns it
    EXPECT_TRUE(Approximately(v, Vector3(0, -1, 0)));
    // Y first would send right to (0, 0, -1), which Z then leaves alone.
    v = Quat::Euler(0, 90, 90) * Vector3(1, 0, 0);  // Z turns right to up, Y leaves up alone
    EXPECT_TRUE(Approximately(v, Vector3(0, 1, 0)));
    EXPECT_TRUE(Approximately(Quat::LookRotation({1, 0, 0}) * Vector3(0, 0, 1), Vector3(1, 0, 0)));
    EXPECT_TRUE(Approximately(Quat::AngleAxis(90, {0, 0, 1}) * Vector3(1, 0, 0), Vector3(0, 1, 0)));
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10) << "no overshoot";
    // The short way round across 0: from 350 up to 10 is +20, and back again is -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // A negative input wraps up into the range, where a plain remainder would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    // The factor is clamped to 1; unclamped, this would be 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, and -2.5 to -2 below.
    EXPECT_FLOAT_EQ(Mathf::Round(2.5f), 2);
    EXPECT_FLOAT_EQ(Mathf::Round(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    for (float x = 0; x < 5; x += 0.37f) {
        float n = Mathf::PerlinNoise(x, x * 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
    float vel = 0, x = 0;
    // The velocity is carried from call to call through vel. 200 steps of 0.02 make 4 seconds
    // against a smoothing time of 0.3, enough to settle at 1 without passing it.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 1, vel, 0.3f, 0.02f);
    EXPECT_NEAR(x, 1, 1e-3f);
    EXPECT_LE(x, 1.0f);
}

TEST(Vectors, ApproximateEqualityAndZeroSafeNormalise) {
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
    EXPECT_TRUE(Approximately(Color(1, 0, 0, 1), Color(1, 0, 0, 1.000001f)));
    // A zero vector has no direction, and dividing by its length would give NaN; it comes back as
    // zero.
    EXPECT_EQ(Normalized(Vector3(0, 0, 0)), Vector3(0, 0, 0));
    // The third argument is the axis that decides the sign: seen about +Z, right to up is
    // positive.
    EXPECT_FLOAT_EQ(SignedAngle(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)), 90);
    EXPECT_FLOAT_EQ(SignedAngle(Vector3(1, 0, 0), Vector3(0, -1, 0), Vector3(0, 0, 1)), -90);
    EXPECT_TRUE(Approximately(MoveTowards(Vector3(0), Vector3(1, 0, 0), 5), Vector3(1, 0, 0)));
}

TEST(Geometry, BoundsPlanesAndRays) {
    // Built from a centre and a full size, so it spans -1 to 1 until the added point pushes the x
    // maximum to 3.
    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(b.max().x, 3);
    EXPECT_TRUE(b.Contains({2.5f, 0, 0}));
    Plane p({0, 0, 1}, Vector3(0, 0, 5));
    float enter = 0;
    EXPECT_TRUE(p.Raycast(Ray({0, 0, 0}, {0, 0, 1}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
    // This ray runs parallel to the plane and never meets it.
    EXPECT_FALSE(p.Raycast(Ray({0, 0, 0}, {1, 0, 0}), enter));
    EXPECT_TRUE(Rect(0, 0, 2, 2).Overlaps(Rect(1, 1, 2, 2)));
}

TEST(Geometry, BoundsMeetARayAheadOfItsOrigin) {
    const Bounds box({0, 0, 0}, {2, 2, 2});  // -1 to 1 on every axis
    struct Case {
        Vector3 origin, direction;
        bool hits;
        float distance;
    };
    // Distances are in world units even when the direction is not of unit length: from (-3, -3) to
    // the corner (-1, -1) is 2 * sqrt(2), about 2.828, although (1, 1, 0) covers it in 2 steps. In
    // the last row the ray reaches x = -1 at y = 4, far above the box. An origin inside counts as
    // a hit at 0.
    const Case cases[] = {
        {{-5, 0, 0}, {1, 0, 0}, true, 4},            // straight at a face
        {{5, 0, 0}, {1, 0, 0}, false, 0},            // pointing away
        {{0, 0, 0}, {0, 1, 0}, true, 0},             // from inside
        {{-5, 3, 0}, {1, 0, 0}, false, 0},           // parallel, above the box
        {{-5, 1, 0}, {1, 0, 0}, true, 4},            // grazing the top face
        {{-3, -3, 0}, {1, 1, 0}, true, 2.8284271f},  // through a corner edge
        {{-3, 0, 0}, {1, 2, 0}, false, 0},           // steep, passes beside
    };
    for (const Case& c : cases) {
        // Starts at a value that no hit can give, so a hit that leaves it unwritten fails the
        // check below.
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), &distance), c.hits)
            << c.origin.x << "," << c.origin.y;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin.x << "," << c.origin.y;
        }
    }
}

TEST(Random, SeededAndRanges) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    Random r(1);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The int range leaves out its upper end, so 2 is the largest value; the float range below
        // may return its upper end.
        int v = r.Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        float f = r.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        sawMax = sawMax || v == 2;
    }
    EXPECT_TRUE(sawMax);
    // An empty int range returns its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
