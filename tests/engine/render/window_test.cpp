/*
 * Runs the application for three frames over a scene of one camera and one quad, then judges the
 * drawing by the screenshot it leaves. The world and options go into Application::Run, and the
 * picture comes back through the PNG on disk, decoded into a texture for two pixel checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// SDL's display-less video driver stands in for a desktop: the window loop, its event pump and the
// window's renderer run for real, only nothing is shown.
TEST(Window, WindowedRunDrawsEachFrameAndWritesTheLast) {
    // Set before the run, since SDL reads the variable when its video part starts; the 1 replaces
    // a value already there.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TestWorld world;
    SceneObject& camObj = world.CreateObject("Camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.Add<Camera>();
    cam.orthographic = true;
    cam.backgroundColor = Color(0, 0, 1, 1);
    SceneObject& quad = CreatePrimitive(world, PrimitiveType::Quad);
    quad.transform().SetLocalScale(Vector3(4.0f));
    quad.Get<MeshRenderer>()->material()->SetColor(Color(1, 0.5f, 0, 1));

    const char* base = std::getenv("OLVEX_TEST_TMP");
    auto dir = std::filesystem::path(base ? base : "/tmp") / "render_window";
    std::filesystem::create_directories(dir);
    AppOptions options;
    options.frames = 3;
    options.width = 320;
    options.height = 240;
    options.screenshot = (dir / "window.png").string();
    ASSERT_EQ(Application::Run(world, options), 0);
    EXPECT_FALSE(world.log().Contains("running headless"));
    EXPECT_EQ(Screen::width(), 320);
    EXPECT_EQ(world.time().frameCount(), 3);

    std::vector<uint8_t> png;
    ASSERT_TRUE(ReadFileBytes(options.screenshot, png));
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(png));
    ASSERT_EQ(shot.width(), 320);
    // The centre lies on the quad: green 0.5 of 255 is 127.5, expected as 128.
    EXPECT_EQ(shot.GetPixel32(160, 120), (Color32{255, 128, 0, 255}));
    // The quad stops short of this corner, so the background shows.
    EXPECT_EQ(shot.GetPixel32(5, 5), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
