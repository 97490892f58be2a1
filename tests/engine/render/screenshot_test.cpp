/*
 * Runs whole scenes through Application::Run in headless mode and checks what comes out. The first
 * test asks for a screenshot, then loads the PNG back from disk and counts its pixels; the second
 * asks for none and expects a draw list but no image. Strokes and the caption are queued from
 * OnLateFrame, while cubes and quads come from renderer components, so one frame mixes both ways
 * of drawing. Graphics is read after the run has returned, so it must still hold the last frame's
 * draw list and batch count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Draws a wavy band of `segments` quads, the shape of a drawn stroke.
std::shared_ptr<Mesh> Band(float length, float width, int segments, float phase) {
    auto m = std::make_shared<Mesh>("Band");
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    for (int i = 0; i <= segments; ++i) {
        // x runs from -length/2 to +length/2, which centres the band on its object. The loop
        // includes i == segments, so 20 segments make 21 columns, 42 vertices and 120 indices.
        float x = length * static_cast<float>(i) / segments - length / 2;
        float y = std::sin(x * 1.3f + phase) * 0.4f;
        v.push_back({x, y + width / 2, 0});
        v.push_back({x, y - width / 2, 0});
        if (i > 0) {
            // b is the upper vertex of the previous column: at i = 3 it is 4, giving triangles (4,
            // 5, 6) and (6, 5, 7). Both wind the same way, so the band faces one side throughout.
            auto b = static_cast<uint32_t>(2 * (i - 1));
            t.insert(t.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    return m;
}

// A component that draws its band every frame, as the game's drawings do.
struct StrokeDrawer : Component {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    void OnLateFrame() override {
        world().system<Graphics>().DrawMesh(mesh, transform().localToWorldMatrix(), material,
                                            sceneObject().layer);
    }
};

struct Hud : Component {
    void OnLateFrame() override {
        Graphics& g = world().system<Graphics>();
        // The panel spans pixels 20 to 480 across and 20 to 90 in height. The caption starts
        // inside it, and the white count in the test below looks only within it.
        g.DrawScreenQuad(Rect(20, 20, 460, 70), Color(0, 0, 0, 0.6f), nullptr, Rect(0, 0, 1, 1), 0);
        TextStyle style;
        style.pixelSize = 36.0f;
        style.depth = 1;
        g.DrawText("Three hundred meshes", {36, 38}, style);
    }
};

TEST(Screenshot, AFrameOfAFewHundredColouredMeshesIsWrittenAsPng) {
    TestWorld world;
    SceneObject& camObj = world.CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetPosition({0, 2, -30});
    camObj.transform().SetEulerAngles({4, 0, 0});
    auto& cam = camObj.Add<Camera>();
    cam.backgroundColor = Color(0.95f, 0.93f, 0.86f, 1);

    // A fixed seed repeats the same scene on each run, which the pixel and batch thresholds below
    // rely on. Adding or reordering random calls changes the picture.
    Random random(7);
    std::vector<std::shared_ptr<Material>> palette;
    palette.reserve(12);
    for (int i = 0; i < 12; ++i) {
        palette.push_back(Material::Create(
            "Shaders/BlackLine",
            Color(random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f), random.Range(0.1f, 0.9f), 1)));
    }
    for (int i = 0; i < 240; ++i) {
        SceneObject& o = world.CreateObject("Stroke");
        o.transform().SetPosition(
            {random.Range(-28.0f, 28.0f), random.Range(-14.0f, 16.0f), random.Range(0.0f, 20.0f)});
        o.transform().SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        auto& d = o.Add<StrokeDrawer>();
        d.mesh = Band(random.Range(2.0f, 7.0f), random.Range(0.2f, 0.6f), 20, random.Range(0.0f, 6.0f));
        // 240 strokes over 12 materials leave 20 strokes sharing each one, which gives the
        // batching something to merge.
        d.material = palette[static_cast<size_t>(i) % palette.size()];
    }
    for (int i = 0; i < 60; ++i) {
        SceneObject& c = CreatePrimitive(world, i % 2 ? PrimitiveType::Cube : PrimitiveType::Quad);
        c.transform().SetPosition(
            {random.Range(-30.0f, 30.0f), -12.0f + random.Range(-1.0f, 1.0f), random.Range(5.0f, 25.0f)});
        c.transform().SetEulerAngles({random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0});
        c.transform().SetLocalScale(Vector3(random.Range(1.0f, 3.0f)));
        c.Get<MeshRenderer>()->material()->SetColor(Color(random.value(), random.value(), random.value(), 1));
    }
    world.CreateObject("Hud").Add<Hud>();

    const char* base = std::getenv("OLVEX_TEST_TMP");
    auto dir = std::filesystem::path(base ? base : "/tmp") / "render_screenshot";
    std::filesystem::create_directories(dir);
    AppOptions options;
    options.headless = true;
    options.frames = 3;
    options.screenshot = (dir / "meshes.png").string();
    // Stops here on failure, because everything below reads the frame or the file that the run
    // leaves behind.
    ASSERT_EQ(Application::Run(world, options), 0);

    // What was drawn went out in batches per material, not one call per mesh (each cube has its own
    // material copy, so those stay apart).
    Graphics& g = world.system<Graphics>();
    // 240 strokes and 60 primitives make 300 meshes; the bound lets a few be absent. For a list of
    // 300 the next line demands fewer than 200 batches.
    EXPECT_GE(g.drawList().size(), 290u);
    EXPECT_LT(g.batchCount(), static_cast<int>(g.drawList().size()) * 2 / 3);

    std::vector<uint8_t> png;
    ASSERT_TRUE(ReadFileBytes(options.screenshot, png));
    // The 1 x 1 size is only a placeholder that LoadImage replaces. The options name no size, so
    // 1280 x 720 is what the run picks by itself.
    Texture2D shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(png));
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    // The background goes to bytes first, so that untouched pixels compare exactly equal to it.
    const Color32 paper = ToColor32(cam.backgroundColor);
    int coloured = 0, white = 0;
    // Every second pixel in both directions gives 640 x 360 = 230400 samples, so the limit below
    // is 23040.
    for (int y = 0; y < 720; y += 2) {
        for (int x = 0; x < 1280; x += 2) coloured += shot.GetPixel32(x, y) != paper;
    }
    for (int y = 30; y < 80; ++y) {
        // Only pure white counts. The 60% black panel darkens whatever lies behind it, so scene
        // colours do not pass for letters.
        for (int x = 30; x < 430; ++x) white += shot.GetPixel32(x, y) == Color32{255, 255, 255, 255};
    }
    EXPECT_GT(coloured, 1280 * 720 / 4 / 10);  // at least a tenth of the frame is covered
    EXPECT_GT(white, 200);                     // the caption's letters
}

TEST(Screenshot, HeadlessRunWithoutAScreenshotDrawsNoPixels) {
    TestWorld world;
    world.CreateObject("Camera").Add<Camera>();
    CreatePrimitive(world, PrimitiveType::Cube).transform().SetPosition({0, 0, 5});
    AppOptions options;
    options.headless = true;
    options.frames = 2;
    ASSERT_EQ(Application::Run(world, options), 0);
    Graphics& g = world.system<Graphics>();
    EXPECT_EQ(g.drawList().size(), 1u);  // the draw list is still made ...
    EXPECT_EQ(g.batchCount(), 0);        // ... but nothing is rasterised
    std::vector<Color32> px;
    // With no frame rasterised, both reading and saving must report failure instead of handing out
    // a blank image.
    EXPECT_FALSE(g.ReadScreenPixels(px));
    EXPECT_FALSE(g.SaveScreenshot("/nonexistent/x.png"));
    EXPECT_TRUE(world.log().Contains("no frame was drawn"));
}

}  // namespace
}  // namespace engine
