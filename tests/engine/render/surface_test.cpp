/*
 * Compares surfaces pixel by pixel, mostly by drawing one scene headless and again through SDL's
 * software renderer. ScreenFrame sets up a world whose screen camera maps one unit to one pixel,
 * and its Pixels method steps a frame and reads the screen. Near and Unmatched do the tolerant
 * comparisons, and Gradient supplies a texture in which each texel has its own colour. The lights
 * test draws into a PixelCamera's texture instead, and the last test draws straight onto software
 * raster targets without a world.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/uv_tiler.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// A camera drawing the screen, headless or through SDL's software renderer as a window would.
struct ScreenFrame {
    TestWorld world;
    // Members are initialised in the order they are declared, so world has to stay above g.
    Graphics& g = world.system<Graphics>();

    ScreenFrame(int width, int height, bool window) {
        SceneObject& camObj = world.CreateObject("Camera");
        camObj.transform().SetPosition({0, 0, -10});
        auto& cam = camObj.Add<Camera>();
        cam.orthographic = true;
        cam.orthographicSize = static_cast<float>(height) / 2.0f;
        cam.backgroundColor = Color::black();
        g.SetScreenSize(width, height);
        // The window's target gets the same size as the screen, so images from both back ends can
        // be compared index by index.
        if (window) g.AttachWindow(RasterTarget::CreateSdlSoftware(width, height));
        // Pixels depends on this: it reads the screen back after each step.
        g.SetCaptureScreen(true);
    }
    // Each call advances the world by one frame, so a second call shows whatever changed since the
    // first. Pixel (x, y) is at y * width + x. The check is an EXPECT because ASSERT macros cannot
    // be used in a function that returns a value.
    std::vector<Color32> Pixels() {
        world.StepFrame();
        std::vector<Color32> px;
        EXPECT_TRUE(g.ReadScreenPixels(px));
        return px;
    }
};

bool Near(const Color32& a, const Color32& b, int tolerance) {
    // The byte channels are promoted to int before subtracting, so 3 - 5 gives -2 and not 254.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Pixels of `b` with no colour within `tolerance` in `a` one pixel around: SDL's software renderer
// may land a texel a pixel off.
int Unmatched(const std::vector<Color32>& a, const std::vector<Color32>& b, int width, int height,
              int tolerance = 6) {
    // The search goes one way: each pixel of b is looked for in a. Something present only in a can
    // go unnoticed, so a caller that needs both directions calls twice with the images swapped.
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // Neighbours outside the image are skipped; the corner pixel (0, 0) has four
                    // candidates instead of nine.
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    found = Near(a[static_cast<size_t>(sy) * width + sx],
                                 b[static_cast<size_t>(y) * width + x], tolerance);
                }
            }
            count += !found;
        }
    }
    return count;
}

std::shared_ptr<Texture2D> Gradient() {
    // 16 x 16 texels running from dark to light in red across and in green upward: every copy and
    // mirror image is told apart, and a texel's neighbour differs little.
    auto tex = std::make_shared<Texture2D>(16, 16);
    // Point filtering returns single texels without blending, which is what allows exact
    // comparison with GetPixel32.
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Red and green step through 8, 24, ... 248, so the largest value, 8 + 15 * 16, still
            // fits a byte. Neighbouring texels differ by 16 in one channel.
            tex->SetPixel(x, y,
                          ToColor(Color32{static_cast<uint8_t>(8 + x * 16), static_cast<uint8_t>(8 + y * 16),
                                          128, 255}));
        }
    }
    tex->Apply();
    return tex;
}

TEST(Surface, TiledQuadLooksTheSameInTheWindowAsHeadless) {
    // 96 x 64 pixels of a quad showing the texture 3 x 2 times, shifted: 2 pixels per texel. SDL's
    // software renderer samples up to a texel off, hence the tolerance.
    struct Case {
        const char* name;
        TextureWrapMode wrap;
    } cases[] = {{"repeat", TextureWrapMode::Repeat},
                 {"mirror", TextureWrapMode::Mirror},
                 {"clamp", TextureWrapMode::Clamp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tex = Gradient();
        tex->wrapMode = c.wrap;
        // Each call builds a world of its own, so the two pictures share nothing but the texture
        // and its wrap mode.
        auto frame = [&](bool window) {
            ScreenFrame f(96, 64, window);
            SceneObject& quad = CreatePrimitive(f.world, PrimitiveType::Quad);
            quad.transform().SetLocalScale({96, 64, 1});
            auto mat = Material::Create("Engine/Textured");
            mat->SetMainTexture(tex);
            // Across the quad u runs from -0.25 to 2.75 and v from 0.5 to 2.5, so the picture has
            // cut copies at its edges and, across, coordinates below zero.
            mat->SetMainTextureScale({3, 2});
            mat->SetMainTextureOffset({-0.25f, 0.5f});
            quad.Get<MeshRenderer>()->SetSharedMaterial(mat);
            return f.Pixels();
        };
        const auto headless = frame(false), window = frame(true);
        ASSERT_EQ(window.size(), headless.size());
        // A tolerance of 20 lets a texel pass for its direct neighbour, 16 away, but not for one
        // two steps off. At most 61 of the 6144 pixels may fail, in each direction.
        EXPECT_LE(Unmatched(headless, window, 96, 64, 20), 96 * 64 / 100);
        EXPECT_LE(Unmatched(window, headless, 96, 64, 20), 96 * 64 / 100);
        // Headless is exact: the texel under pixel (x, y) follows the wrap mode.
        for (int y = 0; y < 64; y += 3) {
            for (int x = 0; x < 96; x += 5) {
                // Samples at the pixel's centre. For x = 0, u is -0.234375, or -3.75 texels, which
                // floors to -4: Repeat gives texel 12, Mirror 3 and Clamp 0. A plain cast would
                // round toward zero and give -3.
                const float u = (static_cast<float>(x) + 0.5f) / 96.0f * 3 - 0.25f;
                const float v = (static_cast<float>(y) + 0.5f) / 64.0f * 2 + 0.5f;
                const int tx = WrapTexel(c.wrap, static_cast<int>(std::floor(u * 16)), 16);
                const int ty = WrapTexel(c.wrap, static_cast<int>(std::floor(v * 16)), 16);
                ASSERT_EQ(headless[static_cast<size_t>(y) * 96 + x], tex->GetPixel32(tx, ty))
                    << x << "," << y;
            }
        }
    }
}

TEST(Surface, MaskedLiquidShowsTheMasksShapeAndFollowsItsChanges) {
    // The mask is a render texture: blue (water) on its left half. The patch's material shows the
    // window of the mask its "_Mask" scale and offset pick, in both back ends.
    auto mask = std::make_shared<RenderTexture>(8, 8);
    // Repaints the mask from scratch: opaque black all over, then blue on the leftmost `columns`
    // of its 8 columns. With 4 the left half is water, with 8 the whole mask.
    auto paint = [&](int columns) {
        RasterTarget& t = mask->target();
        t.Clear({0, 0, 0, 255});
        const float w = static_cast<float>(columns);
        const ScreenVertex v[4] = {{{0, 0}, {0, 0, 255, 255}, {0, 0}},
                                   {{w, 0}, {0, 0, 255, 255}, {0, 0}},
                                   {{0, 8}, {0, 0, 255, 255}, {0, 0}},
                                   {{w, 8}, {0, 0, 255, 255}, {0, 0}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        t.Draw(v, 4, idx, 6, nullptr, BlendMode::Opaque, nullptr);
    };
    // The mask coordinate is the patch coordinate times scale plus offset. Scale 0.5 with offset
    // 0.5 looks only at the dry half, u from 0.5 to 1, so neither side shows; with offset 0 the
    // wet half is stretched over the whole patch.
    struct Case {
        const char* name;
        Vector2 scale, offset;
        bool leftShows, rightShows;
    } cases[] = {
        {"the whole mask", {1, 1}, {0, 0}, true, false},
        {"its right half", {0.5f, 1}, {0.5f, 0}, false, false},
        {"its left half, stretched", {0.5f, 1}, {0, 0}, true, true},
    };
    for (bool window : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (window ? " in the window" : " headless"));
            // The mask is shared by all rounds, and the previous one left it full, so it is put
            // back to half before the first frame.
            paint(4);
            ScreenFrame f(32, 32, window);
            SceneObject& patch = CreatePrimitive(f.world, PrimitiveType::Quad, "Pond");
            patch.transform().SetLocalScale({32, 32, 1});
            auto mat = Material::Create("Shaders/WaterShader", Color(0.2f, 0.6f, 1.0f, 1.0f));
            mat->SetTexture("_Mask", mask);
            mat->SetTextureScale("_Mask", c.scale);
            mat->SetTextureOffset("_Mask", c.offset);
            patch.Get<MeshRenderer>()->SetSharedMaterial(mat);
            auto px = f.Pixels();
            // Water is the material's colour in bytes: 0.2, 0.6 and 1.0 times 255 are 51, 153 and
            // 255. Ground is the camera's black background.
            const Color32 water{51, 153, 255, 255}, ground{0, 0, 0, 255};
            // Captures px by reference, so after px is assigned again below the same lambda reads
            // the new frame.
            auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 32 + x]; };
            EXPECT_TRUE(Near(at(4, 16), c.leftShows ? water : ground, 8)) << "left";
            EXPECT_TRUE(Near(at(28, 16), c.rightShows ? water : ground, 8)) << "right";

            // The mask camera fills the mask: the next frame shows the patch's whole window.
            paint(8);
            // Nothing on the material is touched between the two frames; the change has to come
            // through the mask texture it already holds.
            px = f.Pixels();
            EXPECT_TRUE(Near(at(4, 16), water, 8));
            EXPECT_TRUE(Near(at(28, 16), water, 8));
        }
    }
}

TEST(Surface, IceInAWaterMaskShowsFrostedAndWaterKeepsItsColour) {
    // Left half of the mask ice (blue with red in it), right half water; a water patch of a dark
    // blue texture over it shows the ice pale and the water as its texture is.
    auto mask = std::make_shared<RenderTexture>(8, 8);
    RasterTarget& t = mask->target();
    // The clear makes the whole mask water; the quad then overwrites columns 0 to 3 with ice.
    // Neither back end alters the mask, so it is drawn once for both.
    t.Clear({0, 0, 255, 255});
    const Color32 ice{125, 0, 255, 255};
    const ScreenVertex v[4] = {
        {{0, 0}, ice, {0, 0}}, {{4, 0}, ice, {0, 0}}, {{0, 8}, ice, {0, 0}}, {{4, 8}, ice, {0, 0}}};
    const int idx[6] = {0, 1, 2, 2, 1, 3};
    t.Draw(v, 4, idx, 6, nullptr, BlendMode::Opaque, nullptr);
    // A single texel gives the same colour wherever it is sampled, so texture coordinates play no
    // part in the result.
    auto water = std::make_shared<Texture2D>(1, 1);
    water->SetPixels32({{40, 80, 160, 255}});
    water->Apply();
    for (bool window : {false, true}) {
        SCOPED_TRACE(window ? "in the window" : "headless");
        ScreenFrame f(32, 32, window);
        SceneObject& patch = CreatePrimitive(f.world, PrimitiveType::Quad, "Pond");
        patch.transform().SetLocalScale({32, 32, 1});
        auto mat = Material::Create("Shaders/WaterShader");
        mat->SetMainTexture(water);
        mat->SetTexture("_Mask", mask);
        patch.Get<MeshRenderer>()->SetSharedMaterial(mat);
        auto px = f.Pixels();
        auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 32 + x]; };
        EXPECT_TRUE(Near(at(28, 16), {40, 80, 160, 255}, 8)) << "water as its texture";
        const Color32 frosted = at(4, 16);
        // Ice is held to lower bounds and not to an exact colour: each channel must be clearly
        // lighter than the texture's 40, 80, 160.
        EXPECT_GT(frosted.r, 160) << "ice pale";
        EXPECT_GT(frosted.g, 180);
        EXPECT_GT(frosted.b, 200);
    }
}

TEST(Surface, PointLightsTintLitRenderersInTheirRange) {
    // Two white blocks side by side, one of a lit shader and one unlit, and a light of range 12 near
    // the lit one.
    struct Case {
        const char* name;
        Color color;
        float intensity;
        Vector3 position;
        bool enabled;
        // Expected bytes at the lit block. The light pulls the surface toward its colour times
        // intensity and does not add to it: white at 0.2 takes 255 down to 51. At 8.5 of 12 units
        // the black light's 192 is 255 * (1 - 0.248), and 0.248 is (1 - (8.5 / 12)^2)^2. At 20
        // units the block stays white.
        Color32 lit;
    } cases[] = {
        {"a pink light on it", Color(1, 0.5f, 0.5f, 1), 1, {8, 0, 0}, true, {255, 128, 128, 255}},
        {"a white light dimmed, as a strobe at its darkest",
         Color::white(),
         0.2f,
         {8, 0, 0},
         true,
         {51, 51, 51, 255}},
        {"a black light fading, 8.5 of 12 units away",
         Color(0, 0, 0, 1),
         1,
         {8, 0, -8.5f},
         true,
         {192, 192, 192, 255}},
        {"out of range", Color(1, 0.5f, 0.5f, 1), 1, {8, 0, -20}, true, {255, 255, 255, 255}},
        {"switched off", Color(1, 0.5f, 0.5f, 1), 1, {8, 0, 0}, false, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Camera& cam = testing::PixelCamera(world, 32, 16, Color::black());
        // The left block, columns 0 to 15, ignores lights and the right one, columns 16 to 31,
        // takes them. Together they fill the 32 x 16 target, and one pixel is read from each
        // below.
        for (auto [x, shader] : {std::pair{-8.0f, "Engine/UnlitColor"}, std::pair{8.0f, "Engine/Textured"}}) {
            SceneObject& q = CreatePrimitive(world, PrimitiveType::Quad, shader);
            q.transform().SetPosition({x, 0, 0});
            q.transform().SetLocalScale({16, 16, 1});
            q.Get<MeshRenderer>()->SetSharedMaterial(Material::Create(shader, Color::white()));
        }
        SceneObject& lamp = world.CreateObject("Lamp");
        lamp.transform().SetPosition(c.position);
        auto& light = lamp.Add<Light>();
        light.color = c.color;
        light.intensity = c.intensity;
        light.range = 12;
        light.SetEnabled(c.enabled);
        world.StepFrame();
        const RenderTexture& rt = *cam.targetTexture;
        // A difference of one allows for rounding, as 0.5 * 255 is 127.5. The unlit block must
        // match exactly, even with the lamp close by.
        EXPECT_TRUE(Near(rt.GetPixel32(24, 8), c.lit, 1)) << "lit";
        EXPECT_EQ(rt.GetPixel32(4, 8), (Color32{255, 255, 255, 255})) << "unlit";
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Surface, CutTrianglesSampleInsideTheTextureWhatWrappingWouldHave) {
    // The cut pieces, drawn clamped, match the whole triangles drawn with the wrap mode.
    for (TextureWrapMode mode : {TextureWrapMode::Repeat, TextureWrapMode::Mirror, TextureWrapMode::Clamp}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto tex = Gradient();
        // The corners span u from -0.25 to 2.75 and v from -1.5 to 0.5, so the triangles cross
        // several texture borders in both directions.
        const ScreenVertex quad[4] = {{{0, 0}, {255, 255, 255, 255}, {-0.25f, -1.5f}},
                                      {{96, 0}, {255, 255, 255, 255}, {2.75f, -1.5f}},
                                      {{0, 64}, {255, 255, 255, 255}, {-0.25f, 0.5f}},
                                      {{96, 64}, {255, 255, 255, 255}, {2.75f, 0.5f}}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        auto whole = RasterTarget::CreateSoftware(96, 64);
        // One texture serves both draws, so its mode has to be set before each: the tested mode
        // for the whole quad, then Clamp for the pieces. Moving the Clamp line above the first
        // draw would compare the wrong pictures.
        tex->wrapMode = mode;
        whole->Draw(quad, 4, idx, 6, tex.get(), BlendMode::Opaque, nullptr);
        UvTiler tiler;
        ASSERT_TRUE(tiler.Split(quad, 4, idx, 6, mode, 16, 16));
        // Each piece must stay within one copy of the texture. Then clamping has nothing left to
        // change, and any wrapping must already be in the coordinates.
        for (const ScreenVertex& v : tiler.vertices) {
            ASSERT_GE(v.uv.x, 0.0f);
            ASSERT_LE(v.uv.x, 1.0f);
            ASSERT_GE(v.uv.y, 0.0f);
            ASSERT_LE(v.uv.y, 1.0f);
        }
        auto cut = RasterTarget::CreateSoftware(96, 64);
        tex->wrapMode = TextureWrapMode::Clamp;
        cut->Draw(tiler.vertices.data(), static_cast<int>(tiler.vertices.size()), tiler.indices.data(),
                  static_cast<int>(tiler.indices.size()), tex.get(), BlendMode::Opaque, nullptr);
        std::vector<Color32> a, b;
        whole->ReadPixels(a);
        cut->ReadPixels(b);
        // No pixel may be unmatched, though Unmatched still accepts one pixel of shift. Its
        // default tolerance of 6 is below the gradient's step of 16, so a wrong texel colour does
        // not pass.
        EXPECT_LE(Unmatched(a, b, 96, 64), 0);
    }
}

}  // namespace
}  // namespace engine
