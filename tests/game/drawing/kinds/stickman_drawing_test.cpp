/*
 * Follows a stickman from its strokes or picture to its scale, features and walking speed on the
 * distortion rig. Loading measures the figure, fits it into the rig's rest rectangle and keeps the
 * measured size in the PreDistortion fields, from which the object's scale is worked out. Head,
 * eyes, hands and feet are then found in the fitted space, and the stride between the feet sets
 * the run speed. A frame is stepped before the tests read the attachments or the settled type and
 * colour.
 */
#include "game/drawing/kinds/stickman_drawing.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/distortion_rig.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/game/drawing/drawing_fixtures.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Vector3;
using game::DrawingData;
using game::DrawingType;
using game::StickmanDrawing;

constexpr float kPi = 3.14159265f;

DrawingData Figure(const std::vector<std::vector<Vector3>>& strokes) {
    return drawing_test::RecordOf(DrawingType::Stickman, strokes, 0.1f);
}

// Goes right round in 24 steps, so the 25th point lands on the first and closes the outline.
std::vector<Vector3> Circle(Vector3 c, float r) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= 24; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 24.0f;
        pts.push_back(c + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    return pts;
}

std::vector<Vector3> Segment(Vector3 a, Vector3 b) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= 8; ++i) pts.push_back(a + (b - a) * (static_cast<float>(i) / 8.0f));
    return pts;
}

// A figure drawn 4 wide and 8 high: head, body, arms, legs, two eyes.
DrawingData TallFigure() {
    // The arms reach from x -2 to 2, and the head's top is at 6.8 + 1 = 7.8 above feet at 0. The
    // measured size comes out slightly larger because the 0.1 stroke thickness counts too.
    return Figure({Circle({0, 6.8f, 0}, 1.0f), Segment({-0.35f, 7.0f, 0}, {-0.25f, 7.1f, 0}),
                   Segment({0.35f, 7.0f, 0}, {0.45f, 7.1f, 0}), Segment({0, 5.8f, 0}, {0, 2.5f, 0}),
                   Segment({0, 5.0f, 0}, {-2, 4.2f, 0}), Segment({0, 5.0f, 0}, {2, 4.2f, 0}),
                   Segment({0, 2.5f, 0}, {-1.4f, 0, 0}), Segment({0, 2.5f, 0}, {1.4f, 0, 0})});
}

class Fitting : public ::testing::Test {
protected:
    engine::TestWorld world;
    // Registered before any figure exists, as the first test expects a figure to have its rig
    // before anything is loaded.
    Fitting() { content::RegisterDistortionRig(world); }

    StickmanDrawing& Make(bool intro, DrawingType type = DrawingType::Stickman) {
        auto& object = world.CreateObject("figure");
        // The callback sets both fields as part of adding the component, ahead of any load or
        // frame a test runs.
        return object.AddWith<StickmanDrawing>([&](StickmanDrawing& d) {
            d.intro = intro;
            d.drawingType = type;
        });
    }
};

TEST_F(Fitting, AFittedFigureFindsItsFeaturesInsideTheRigAndSetsItsWalkFromTheStride) {
    StickmanDrawing& d = Make(false);
    ASSERT_TRUE(d.distortion);
    ASSERT_TRUE(d.LoadDrawing(TallFigure(), false));
    // The box is the rig's rest rectangle from here on.
    EXPECT_FLOAT_EQ(d.width, d.distortion->topWidth);
    EXPECT_FLOAT_EQ(d.height, d.distortion->leftHeight);
    // 4 units between the hands plus half a stroke width on either side.
    EXPECT_NEAR(d.widthPreDistortion, 4.1f, 0.05f);
    EXPECT_NEAR(d.heightPreDistortion, 7.85f, 0.05f);

    // Head in the top part, centred; both eyes inside it, left of right.
    EXPECT_NEAR(d.head.center().x, 0, 0.05f);
    EXPECT_GT(d.head.yMin(), 0.5f);
    ASSERT_TRUE(d.leftEye && d.rightEye);
    EXPECT_LT(d.leftEye->x, d.rightEye->x);
    // The eyes are checked against the box found for this head, not fixed coordinates, so the
    // check holds if the head's margins change.
    EXPECT_TRUE(d.head.Contains({d.leftEye->x, d.leftEye->y}));
    // Feet at the bottom corners, hands at the arm ends.
    ASSERT_TRUE(d.leftFoot && d.rightFoot && d.leftHand && d.rightHand);
    EXPECT_LT(d.leftFoot->x, -0.5f);
    EXPECT_GT(d.rightFoot->x, 0.5f);
    EXPECT_LT(d.leftFoot->y, d.yMin + 0.2f);
    EXPECT_LT(d.leftHand->x, -0.8f);
    EXPECT_GT(d.rightHand->x, 0.8f);

    // Outside the intro the scale keeps the proportions at a set size.
    const Vector3 s = d.transform().localScale();
    // The two measured ratios are about 4.1 / 2 = 2.05 and 7.85 / 4 = 1.96. Dividing by their
    // hypotenuse and multiplying by 0.9 gives a scale near (0.65, 0.62): the drawn proportions
    // survive, the drawn size does not.
    EXPECT_NEAR(std::hypot(s.x, s.y), 0.9f, 1e-4f);
    EXPECT_NEAR(
        s.y / s.x,
        (d.heightPreDistortion / d.distortion->leftHeight) / (d.widthPreDistortion / d.distortion->topWidth),
        1e-3f);
    // The feet are in rig units, so the stride is brought to object size with the x scale alone,
    // even for its vertical part.
    const float stride = std::hypot(d.rightFoot->x - d.leftFoot->x, d.rightFoot->y - d.leftFoot->y) * s.x;
    // Speed falls from 1.8 at a stride of 0.85 to 0.7 at 7, and is held at those values beyond.
    // Halfway, a stride of 3.925 gives 1.25.
    EXPECT_NEAR(d.runSpeed, std::clamp(1.8f - (stride - 0.85f) / 6.15f * 1.1f, 0.7f, 1.8f), 1e-4f);

    // The attachments stand on the rig's image of the points.
    world.StepFrame();
    // The stored hand is a point in the undeformed box; the attachment must follow where the rig
    // has moved it.
    const Vector3 hand = d.distortion->Distort(*d.leftHand);
    EXPECT_NEAR(d.leftHandWorld->localPosition().x, hand.x, 1e-4f);
    EXPECT_NEAR(d.leftHandWorld->localPosition().y, hand.y, 1e-4f);
    EXPECT_FLOAT_EQ(d.headWorld->localScale().x, 0.9f);
}

TEST_F(Fitting, InTheIntroATallFigureKeepsItsFullMeasuredScale) {
    StickmanDrawing& d = Make(true);
    ASSERT_TRUE(d.LoadDrawing(TallFigure(), false));
    const Vector3 s = d.transform().localScale();
    // Each axis keeps its own measured ratio times 0.9, with no division by the hypotenuse, so a
    // big drawing stays big: about 1.85 by 1.77 here against 0.65 by 0.62 outside the intro.
    EXPECT_NEAR(s.x, d.widthPreDistortion / d.width * 0.9f, 1e-4f);
    EXPECT_NEAR(s.y, d.heightPreDistortion / d.height * 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(s.z, 1);
}

TEST_F(Fitting, AFriendDrawsInBlueAndAnyOtherFigureBecomesAnOrangeStickman) {
    StickmanDrawing& friendDrawing = Make(false, DrawingType::Friend);
    // Key stands for any type that a figure does not support.
    StickmanDrawing& other = Make(false, DrawingType::Key);
    world.StepFrame();
    EXPECT_EQ(friendDrawing.drawingType, DrawingType::Friend);
    EXPECT_TRUE(engine::Approximately(friendDrawing.lineColor(), game::OlvexColors::Blue));
    EXPECT_EQ(other.drawingType, DrawingType::Stickman);
    EXPECT_TRUE(engine::Approximately(other.lineColor(), game::OlvexColors::Orange));
}

TEST_F(Fitting, KillWithoutStrokesLastsOneSecond) {
    StickmanDrawing& d = Make(false);
    // The returned number is how long the death lasts, and it must not be zero when there are no
    // strokes to take apart.
    EXPECT_FLOAT_EQ(d.Kill(game::DamageSource::Generic), 1);
}

TEST_F(Fitting, ASavedFigureWithNoStrokesFailsToLoad) {
    StickmanDrawing& d = Make(false);
    EXPECT_FALSE(d.LoadDrawing(Figure({}), false));
    EXPECT_TRUE(world.log().Contains("no lines"));
}

TEST_F(Fitting, APictureBodyIsAGridOnTheRigSizedByItsTextureAndSwapsOnlyThePictureAfter) {
    StickmanDrawing& d = Make(false);
    auto picture = std::make_shared<engine::Material>();
    // The texture's pixel size takes the place of measured strokes, so the material needs a
    // texture before the first load.
    picture->SetMainTexture(std::make_shared<engine::Texture2D>(64, 128));
    d.LoadImage(picture, true);
    ASSERT_TRUE(d.imageMesh());
    EXPECT_TRUE(d.useImage && d.completed);
    // Five by five vertices make 16 cells of two triangles each, which is the 32 below.
    EXPECT_EQ(d.imageMesh()->mesh->vertexCount(), 25);
    EXPECT_EQ(d.imageMesh()->mesh->triangles().size(), 32u * 3u);
    // Index 6 is the second vertex of the second row, counted from the top left, one quarter in
    // from both edges; the texture coordinates below say the same.
    EXPECT_EQ(d.imageMesh()->mesh->vertices()[6], Vector3(-2.5f, 2.5f, 0));
    EXPECT_EQ(d.imageMesh()->mesh->uv()[6], engine::Vector2(0.25f, 0.75f));
    // 64 by 128 pixels on a rig 2 by 4: equal ratios, so a square scale of 0.9 in all.
    const Vector3 s = d.transform().localScale();
    // Both ratios are 32 (64 / 2 and 128 / 4), so each axis gets 0.9 x 32 / (32 x sqrt 2), about
    // 0.636.
    EXPECT_NEAR(s.x, 0.9f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(s.y, 0.9f / std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(d.heightPreDistortion, 128);
    EXPECT_FLOAT_EQ(d.width, d.distortion->topWidth);

    const auto mesh = d.imageMesh();
    auto mood = std::make_shared<engine::Material>();
    d.LoadImage(mood, false);
    // The same mesh object has to remain, so only the material changes. The second material has no
    // texture to measure, which the false flag allows for.
    EXPECT_EQ(d.imageMesh(), mesh);
    EXPECT_EQ(d.imageMesh()->material, mood);
    world.StepFrame();
    EXPECT_GT(d.Kill(game::DamageSource::Generic), 0);
}

}  // namespace
