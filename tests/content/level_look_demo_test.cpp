#include "content/scenes/level_look_demo.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "tests/support/test_world.hpp"

namespace {

using engine::Color32;
using engine::Vector3;

TEST(LevelLookDemo, OverlappingObjectsShowInDepthOrder) {
    engine::TestWorld world;
    content::RegisterLevelLookDemo(world.scenes());
    engine::Graphics& graphics = world.system<engine::Graphics>();
    graphics.SetCaptureScreen(true);
    ASSERT_TRUE(world.scenes().LoadScene(content::kLevelLookDemoScene));
    world.StepFrames(2);
    std::vector<Color32> pixels;
    ASSERT_TRUE(graphics.ReadScreenPixels(pixels));
    auto at = [&](const Vector3& p) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
        const int index = static_cast<int>(s.y) * graphics.screenWidth() + static_cast<int>(s.x);
        return pixels[static_cast<size_t>(index)];
    };
    auto grey = [](Color32 c) { return c.b > c.g && c.b > c.r; };   // the rock's wash
    auto green = [](Color32 c) { return c.g > c.r && c.g > c.b; };  // the ground's

    EXPECT_TRUE(grey(at({2.6f, 1.6f, 5.0f})));      // the rock above the ground
    EXPECT_TRUE(green(at({2.6f, -0.3f, 5.0f})));    // its foot, sunk in the ground in front of it
    EXPECT_FALSE(grey(at({4.3f, 1.3f, 0.2f})));     // the block stands in front of the rock
    const Color32 pond = at({-3.5f, 0.02f, 2.5f});  // water where the pond's mask is blue
    EXPECT_GT(pond.b, pond.r + 60);
    EXPECT_TRUE(green(at({-3.5f + 3.4f, 0.02f, 2.5f + 2.1f})));  // the quad's corner, outside the mask
}

}  // namespace
