/*
 * Plays the drawing demo's scripted strokes to their end, then checks the result twice: as line
 * data held by the drawing, and as colours read back from the screen. The fixture runs the whole
 * script in its constructor, so each test starts from a finished picture and steps no further
 * frames.
 */
#include "content/scenes/drawing_demo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/records/olvex_colors.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::OlvexColors;

class DrawingDemo : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::Graphics& graphics = world.system<engine::Graphics>();

    DrawingDemo() {
        content::RegisterDrawingDemo(world.scenes());
        graphics.SetCaptureScreen(true);
        EXPECT_TRUE(world.scenes().LoadScene(content::kDrawingDemoScene));
        world.StepFrames(150);  // the whole script, one sample a frame
    }

    // The screen pixel at a world point of the drawing's plane (the camera shows 72 pixels a unit).
    engine::Color32 PixelAt(float x, float y) {
        std::vector<engine::Color32> pixels;
        EXPECT_TRUE(graphics.ReadScreenPixels(pixels));
        // World (0, 0) falls on pixel (640, 360), and rows count upwards with y: (-3, -1) gives
        // 640 - 216 = 424 and 360 - 72 = 288. The index is used as it is, so the point must lie on
        // the screen.
        const int px = static_cast<int>(640 + 72 * x), py = static_cast<int>(360 + 72 * y);
        return pixels[static_cast<size_t>(py) * graphics.screenWidth() + px];
    }

    static bool Near(engine::Color32 a, const engine::Color& expected) {
        engine::Color32 b = engine::ToColor32(expected);
        // Each channel may be off by up to 3 of its steps, which leaves room for rounding; alpha
        // is not compared.
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    }
};

TEST_F(DrawingDemo, TheScriptedFingerDrawsStrokesOfEachColourAndThickness) {
    auto* drawing = world.Find<game::Drawing>();
    ASSERT_NE(drawing, nullptr);
    // Asserted rather than expected, because the loop below indexes four lines.
    ASSERT_EQ(drawing->lines.size(), 4u);
    struct Expected {
        engine::Color color;
        float thickness;
        int zIndex;
    } expected[] = {{OlvexColors::DarkGray, 0.3f, 1},
                    {OlvexColors::LightRed, 0.15f, 2},
                    {OlvexColors::Blue, 0.6f, 3},
                    {OlvexColors::HunterGreen, 0.5f, 4}};
    for (size_t i = 0; i < 4; ++i) {
        const auto& line = *drawing->lines[i];
        EXPECT_TRUE(line.complete);
        EXPECT_TRUE(engine::Approximately(line.material->color(), expected[i].color)) << i;
        EXPECT_FLOAT_EQ(line.thickness(), expected[i].thickness);
        EXPECT_EQ(line.zIndex, expected[i].zIndex);
    }
    EXPECT_EQ(drawing->lines[3]->abstractPoints.size(), 2u);  // the tap: a dot
}

TEST_F(DrawingDemo, TheStrokesShowOnTheScreen) {
    EXPECT_TRUE(Near(PixelAt(-7.5f, -4.5f), OlvexColors::White));                        // the sky
    // At x = 0 the wave's height is 2.5 + 0.8 * sin(6), about 2.28, which lands on pixel row 523.
    EXPECT_TRUE(Near(PixelAt(0, 2.5f + 0.8f * std::sin(6.0f)), OlvexColors::DarkGray));  // the wave
    EXPECT_TRUE(Near(PixelAt(-1.4f, -1), OlvexColors::LightRed));                        // the ring
    EXPECT_TRUE(Near(PixelAt(-3, -1), OlvexColors::HunterGreen));                        // the dot in it
    EXPECT_TRUE(Near(PixelAt(1.1f, -2.4f), OlvexColors::Blue));                          // the thick zigzag
    EXPECT_TRUE(Near(PixelAt(-3, 0), OlvexColors::White));  // inside the ring, off the dot
}

}  // namespace
