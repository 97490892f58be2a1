#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

const Color32 kGround{0, 255, 0, 255}, kFigure{255, 0, 0, 255}, kSky{0, 0, 0, 255};

// A ground of `strips` vertical strips across 32 units, leaning back: its left edge 5 units behind
// the origin, its right edge 5 in front. Strips run clockwise on screen, facing the camera.
std::shared_ptr<Mesh> LeaningGround(int strips) {
    auto m = std::make_shared<Mesh>("Ground");
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    for (int i = 0; i <= strips; ++i) {
        const float x = -16.0f + 32.0f * static_cast<float>(i) / static_cast<float>(strips);
        const float z = -x * 5.0f / 16.0f;
        v.push_back({x, -16, z});
        v.push_back({x, 16, z});
        if (i > 0) {
            const auto b = static_cast<uint32_t>(2 * (i - 1));
            t.insert(t.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    return m;
}

// An upright figure 16 x 8 units at depth 1.6: the ground is behind it left of x = -5.12 and in front
// of it to the right.
SceneObject& Figure(World& world) {
    SceneObject& figure = CreatePrimitive(world, PrimitiveType::Quad, "Figure");
    figure.transform().SetPosition({0, 0, 1.6f});
    figure.transform().SetLocalScale({16, 8, 1});
    figure.Get<MeshRenderer>()->material()->SetColor(Color::red());
    return figure;
}

// What the 32 x 32 pixel frame should show at pixel (x, y) from the bottom left; the column where the
// ground passes through the figure is left out (-1).
int ExpectedAt(int x, int y) {
    const float wx = static_cast<float>(x) - 15.5f, wy = static_cast<float>(y) - 15.5f;
    const bool onFigure = wx > -8 && wx < 8 && wy > -4 && wy < 4;
    if (!onFigure) return 0;
    if (wx > -6.5f && wx < -3.5f) return -1;
    return wx < -5.12f ? 1 : 0;
}

void DrawGroundAndFigure(World& world, int strips) {
    SceneObject& ground = world.CreateObject("Ground");
    ground.Add<MeshFilter>().SetMesh(LeaningGround(strips));
    ground.Add<MeshRenderer>().SetSharedMaterial(Material::Create("Engine/UnlitColor", Color::green()));
    Figure(world);
}

TEST(Depth, GroundBehindAndInFrontOfAFigureIsExactPixelByPixel) {
    // One quad of two triangles, whose centre is nearer than the figure's: the depth buffer still
    // shows the figure where the ground runs behind it.
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 32, 32, Color::black());
    DrawGroundAndFigure(world, 1);
    world.StepFrame();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int want = ExpectedAt(x, y);
            if (want < 0) continue;
            ASSERT_EQ(cam.targetTexture->GetPixel32(x, y), want ? kFigure : kGround)
                << "pixel " << x << "," << y;
        }
    }
}

TEST(Depth, WindowDrawsTheSameOrderWithoutADepthBuffer) {
    // SDL's renderer has no depth buffer: the triangles of a ground of strips arrive far to near, so
    // the window shows the same picture as the software back end, off by a pixel at most at edges.
    auto frame = [](bool window) {
        TestWorld world;
        SceneObject& camObj = world.CreateObject("Camera");
        camObj.transform().SetPosition({0, 0, -10});
        auto& cam = camObj.Add<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = 16;
        cam.backgroundColor = Color::black();
        Graphics& g = world.system<Graphics>();
        g.SetScreenSize(32, 32);
        if (window) g.AttachWindow(RasterTarget::CreateSdlSoftware(32, 32));
        g.SetCaptureScreen(true);
        DrawGroundAndFigure(world, 16);
        world.StepFrame();
        std::vector<Color32> px;
        EXPECT_TRUE(g.ReadScreenPixels(px));
        return px;
    };
    const std::vector<Color32> headless = frame(false), window = frame(true);
    ASSERT_EQ(headless.size(), 32u * 32u);
    ASSERT_EQ(window.size(), headless.size());
    int wrong = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int want = ExpectedAt(x, y);
            if (want < 0) continue;
            const Color32 expected = want ? kFigure : kGround;
            EXPECT_EQ(headless[static_cast<size_t>(y) * 32 + x], expected) << "headless " << x << "," << y;
            wrong += window[static_cast<size_t>(y) * 32 + x] != expected;
        }
    }
    // The figure's outline is 48 pixels; SDL may place it a pixel off.
    EXPECT_LE(wrong, 48);
}

TEST(Depth, CubeDrawsOnlyTheFacesItsShaderKeeps) {
    // A cube seen head on, each face its own colour: the near face is index 0, the far one index 1.
    const Color faceColors[6] = {Color::red(),    Color::blue(),     Color::green(),
                                 Color::yellow(), Color(0, 1, 1, 1), Color(1, 0, 1, 1)};
    struct Case {
        const char* name;
        CullMode cull;
        float scaleX;
        int triangles;
        int centreFace;
    } cases[] = {
        {"back faces culled", CullMode::Back, 1, 2, 0},  // the side faces are edge on and dropped too
        {"mirrored, still the outside", CullMode::Back, -1, 2, 0},
        {"front faces culled: the inside", CullMode::Front, 1, 2, 1},
        {"nothing culled", CullMode::Off, 1, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Camera& cam = testing::PixelCamera(world, 32, 32, Color::black());
        SceneObject& cube = CreatePrimitive(world, PrimitiveType::Cube, "Cube");
        cube.transform().SetLocalScale({16 * c.scaleX, 16, 16});
        auto& filter = *cube.Get<MeshFilter>();
        std::vector<Color> colors;
        for (const Color& f : faceColors) colors.insert(colors.end(), 4, f);
        filter.mesh()->SetColors(colors);
        auto shader = std::make_shared<Shader>(*Shader::Find("Engine/Textured"));
        shader->cull = c.cull;
        cube.Get<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(shader));
        world.StepFrame();
        EXPECT_EQ(world.system<Graphics>().triangleCount(), c.triangles);
        EXPECT_EQ(cam.targetTexture->GetPixel32(16, 16), ToColor32(faceColors[c.centreFace]));
        EXPECT_EQ(cam.targetTexture->GetPixel32(2, 2), kSky);
    }
}

TEST(Depth, TexturedShaderCullsAndDepthsHoldForOneCameraFrame) {
    // Textured solid geometry drops back faces by default; a second camera that clears depth only
    // draws over the first camera's picture, unhidden by its depths.
    TestWorld world;
    Camera& cam = testing::PixelCamera(world, 16, 16, Color::black());
    SceneObject& back = CreatePrimitive(world, PrimitiveType::Quad, "Facing away");
    back.transform().SetLocalScale({16, 16, 1});
    back.transform().SetEulerAngles({0, 180, 0});
    back.Get<MeshRenderer>()->SetSharedMaterial(Material::Create("Engine/Textured", Color::white()));
    SceneObject& near = CreatePrimitive(world, PrimitiveType::Quad, "Near");
    near.transform().SetPosition({-4, 0, -5});
    near.transform().SetLocalScale({8, 16, 1});
    near.Get<MeshRenderer>()->material()->SetColor(Color::red());
    near.layer = 1;
    SceneObject& far = CreatePrimitive(world, PrimitiveType::Quad, "Far");
    far.transform().SetPosition({0, 0, 5});
    far.transform().SetLocalScale({16, 16, 1});
    far.Get<MeshRenderer>()->material()->SetColor(Color::blue());
    far.layer = 2;
    cam.cullingMask = (1 << 0) | (1 << 1);
    SceneObject& overlayObj = world.CreateObject("Overlay camera");
    overlayObj.transform().SetPosition({0, 0, -10});
    auto& overlay = overlayObj.Add<Camera>();
    overlay.orthographic = true;
    overlay.orthographicSize = 8;
    overlay.depth = 1;
    overlay.clearFlags = CameraClearFlags::DepthOnly;
    overlay.cullingMask = 1 << 2;
    overlay.targetTexture = cam.targetTexture;
    world.StepFrame();
    EXPECT_EQ(cam.targetTexture->GetPixel32(12, 8), (Color32{0, 0, 255, 255}));  // not the culled white quad
    // Far, yet over the first camera's near quad.
    EXPECT_EQ(cam.targetTexture->GetPixel32(2, 8), (Color32{0, 0, 255, 255}));

    // A camera that clears nothing keeps last frame's colours, not its depths: what moved back shows.
    cam.clearFlags = CameraClearFlags::Nothing;
    overlay.SetEnabled(false);
    near.transform().SetPosition({-4, 0, 8});
    near.Get<MeshRenderer>()->material()->SetColor(Color::green());
    world.StepFrame();
    EXPECT_EQ(cam.targetTexture->GetPixel32(2, 8), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
