#include "game/drawing/geometry/figure_finder.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "game/drawing/geometry/line.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"

namespace {

using engine::Vector3;
using game::FigureFinder;
using game::Line;

constexpr float kPi = 3.14159265f;

// Hand-made figures in fitted space: a box 2 wide and 4 high centred on the origin.
class FigureFixture : public drawing_test::DrawingScene {
protected:
    engine::SceneObject& owner = world.CreateObject("figure");
    std::vector<std::shared_ptr<Line>> lines;

    // A straight stroke sampled every 0.1.
    void Segment(Vector3 a, Vector3 b) {
        std::vector<Vector3> pts;
        const int n = std::max(1, static_cast<int>(engine::Distance(a, b) / 0.1f));
        for (int i = 0; i <= n; ++i)
            pts.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
        lines.push_back(drawing_test::MakeStroke(owner.transform(), pts, 0.1f));
    }
    void Ellipse(Vector3 c, float rx, float ry) {
        std::vector<Vector3> pts;
        for (int i = 0; i <= 32; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 32.0f;
            pts.push_back(c + Vector3(rx * std::cos(a), ry * std::sin(a), 0));
        }
        lines.push_back(drawing_test::MakeStroke(owner.transform(), pts, 0.1f));
    }
    void Body() {
        Segment({0, 0.95f, 0}, {0, -0.8f, 0});
        Segment({0, 0.5f, 0}, {-0.9f, 0.2f, 0});  // left arm
        Segment({0, 0.5f, 0}, {0.9f, 0.2f, 0});   // right arm
        Segment({0, -0.8f, 0}, {-0.6f, -1.9f, 0});
        Segment({0, -0.8f, 0}, {0.6f, -1.9f, 0});
    }
    FigureFinder Find() {
        FigureFinder f;
        f.box = {-1, 1, -2, 2, 2, 4, {0, 0, 0}};
        f.lines = &lines;
        f.zIndex = 1;
        f.zSpacing = 0.01f;
        f.FindHead();
        f.FindEyes();
        f.FindFeet();
        f.FindHands();
        return f;
    }
};

TEST_F(FigureFixture, RoundHeadWithArmsGivesHeadEyesFeetAndHands) {
    Ellipse({0, 1.45f, 0}, 0.45f, 0.45f);
    Segment({-0.2f, 1.55f, 0}, {-0.15f, 1.6f, 0});
    Segment({0.2f, 1.55f, 0}, {0.25f, 1.6f, 0});
    Body();
    FigureFinder f = Find();

    EXPECT_NEAR(f.head.center().x, 0, 0.05f);
    EXPECT_GT(f.head.yMax(), 1.9f);
    EXPECT_GT(f.head.yMin(), 0.8f);
    EXPECT_LT(f.head.yMin(), 1.05f);
    EXPECT_NEAR(f.head.width, 0.9f * 1.21f, 0.15f);
    drawing_test::ExpectNear(*f.leftEye, {-0.175f, 1.575f, -0.02f}, 1e-3f);
    drawing_test::ExpectNear(*f.rightEye, {0.225f, 1.575f, -0.02f}, 1e-3f);
    ASSERT_TRUE(f.leftFoot && f.rightFoot);
    EXPECT_LT(f.leftFoot->x, -0.5f);
    EXPECT_GT(f.rightFoot->x, 0.5f);
    EXPECT_LT(f.leftFoot->y, -1.85f);
    drawing_test::ExpectNear(*f.leftHand, {-0.9f, 0.2f, 0});
    drawing_test::ExpectNear(*f.rightHand, {0.9f, 0.2f, 0});
}

TEST_F(FigureFixture, MissingEyesFallBackAndOneEyeIsMirrored) {
    Ellipse({0, 1.45f, 0}, 0.45f, 0.45f);
    Body();
    FigureFinder none = Find();
    // The circle spans x -0.45 to 0.45; the neck band is the one whose top is 1.04 (the 13th of the
    // 0.08 bands from the top at 2). With the head's margins that is x -0.54 to 0.549 and y 0.944 to
    // 2.1056, so the eyes sit a sixth of the width 1.089 either side of x 0.0045, and 1.1616 / 2.5
    // below the box's top.
    drawing_test::ExpectNear(*none.rightEye, {0.186f, 1.53536f, -0.02f}, 1e-3f);
    drawing_test::ExpectNear(*none.leftEye, {-0.177f, 1.53536f, -0.02f}, 1e-3f);

    // One small stroke on the right, a longer one beside it: the shorter is the eye, the left one mirrors it.
    Segment({0.25f, 1.55f, 0}, {0.35f, 1.65f, 0});
    Segment({0.2f, 1.55f, 0}, {0.25f, 1.6f, 0});
    FigureFinder one = Find();
    drawing_test::ExpectNear(*one.rightEye, {0.225f, 1.575f, -0.02f}, 1e-3f);
    drawing_test::ExpectNear(*one.leftEye, {-0.225f, 1.575f, -0.02f}, 1e-3f);
}

TEST_F(FigureFixture, HeadOnlyIsABigHeadWithFallbacks) {
    Ellipse({0, 0, 0}, 0.98f, 1.98f);
    FigureFinder f = Find();
    EXPECT_GT(f.head.width, 0.85f * 2);
    EXPECT_GT(f.head.height, 0.75f * 4);
    ASSERT_TRUE(f.leftEye && f.rightEye);
    EXPECT_FLOAT_EQ(f.leftEye->x, -f.rightEye->x + 2 * f.head.center().x);
    ASSERT_TRUE(f.leftFoot && f.rightFoot);
    EXPECT_LT(f.leftFoot->x, 0);
    EXPECT_GT(f.rightFoot->x, 0);
    ASSERT_TRUE(f.leftHand && f.rightHand);
    EXPECT_LT(f.leftHand->x, 0);
    EXPECT_GT(f.rightHand->x, 0);
}

TEST_F(FigureFixture, NoNeckLeavesAZeroWidthHeadAtTheCentreLine) {
    Segment({0.3f, 2, 0}, {0.3f, -2, 0});  // never narrows
    FigureFinder f = Find();
    EXPECT_FLOAT_EQ(f.head.width, 0);
    EXPECT_FLOAT_EQ(f.head.x, 0);
    EXPECT_NEAR(f.head.yMin(), -0.2f, 1e-5f);
    EXPECT_NEAR(f.head.yMax(), 2 + 0.1f * 2.2f, 1e-5f);
}

TEST_F(FigureFixture, ArmsOutOfAWideHeadAreTrimmedOff) {
    // A head with arm strokes grown out of its sides, the whole top row wider than half the box.
    Ellipse({0, 1.45f, 0}, 0.4f, 0.45f);
    Segment({-0.4f, 1.35f, 0}, {-0.98f, 1.2f, 0});
    Segment({0.4f, 1.35f, 0}, {0.98f, 1.2f, 0});
    Body();
    FigureFinder f = Find();
    // Trimmed to about the circle's own width before the margin.
    EXPECT_LT(f.head.width, 1.2f);
    EXPECT_GT(f.head.width, 0.7f);
}

TEST_F(FigureFixture, WideStanceFeetAndRunSpeed) {
    Ellipse({0, 1.45f, 0}, 0.45f, 0.45f);
    Segment({0, 0.95f, 0}, {0, -0.8f, 0});
    Segment({0, -0.8f, 0}, {-0.95f, -1.95f, 0});
    Segment({0, -0.8f, 0}, {0.95f, -1.95f, 0});
    FigureFinder f = Find();
    ASSERT_TRUE(f.leftFoot && f.rightFoot);
    const float stride = std::hypot(f.rightFoot->x - f.leftFoot->x, f.rightFoot->y - f.leftFoot->y);
    EXPECT_GT(stride, 1.9f);
    EXPECT_NEAR(FigureFinder::RunSpeed(f.leftFoot, f.rightFoot, 1.0f), 1.8f - (stride - 0.85f) / 6.15f * 1.1f,
                1e-5f);
}

TEST(FigureRunSpeed, FollowsTheStrideBetweenItsLimits) {
    struct Case {
        float stride, scale, speed;
    } cases[] = {{0.5f, 1, 1.8f}, {0.85f, 1, 1.8f},   {7, 1, 0.7f},
                 {14, 1, 0.7f},   {3.925f, 1, 1.25f}, {7.85f, 0.5f, 1.25f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(FigureFinder::RunSpeed(Vector3(0.0f), Vector3(c.stride, 0, 0), c.scale), c.speed, 1e-5f)
            << c.stride;
    }
    EXPECT_FLOAT_EQ(FigureFinder::RunSpeed(std::nullopt, Vector3(5, 0, 0), 1), 1.8f);
}

}  // namespace
