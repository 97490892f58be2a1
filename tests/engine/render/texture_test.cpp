/*
 * Checks Texture2D's PNG encoding and loading, its pixel lookups under different wrap modes, and
 * ReadPixels from a RenderTexture. Bad input is expected to be logged in the TestWorld and to
 * leave the texture's pixels alone. ReadPixels takes its source from the active render texture,
 * which is shared state, so the test sets it first and resets it afterwards.
 */
#include "engine/render/texture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/raster_target.hpp"
#include "engine/render/render_texture.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Uses the directory from the environment, or /tmp when it is unset. Creating a directory that
// already exists is no error, so repeated runs work.
std::string TempDir() {
    const char* base = std::getenv("OLVEX_TEST_TMP");
    auto dir = std::filesystem::path(base ? base : "/tmp") / "render_texture_test";
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(Texture, PngRoundTripKeepsEveryPixelAndTheBottomRowFirst) {
    TestWorld world;
    Texture2D image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The channels vary differently with x and y, so a flip, a swapped channel or lost
            // alpha changes the result. Pixel (4, 2) becomes (200, 200, 6, 95), the value checked
            // after loading.
            image.SetPixel(x, y,
                           ToColor(Color32{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                                           static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x * 40)}));
        }
    }
    auto png = image.EncodeToPNG();
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 spell PNG.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    std::string path = TempDir() + "/round.png";
    ASSERT_TRUE(WritePNGFile(path, png));
    std::vector<uint8_t> read;
    ASSERT_TRUE(ReadFileBytes(path, read));
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(read));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.GetPixels32(), image.GetPixels32());
    EXPECT_EQ(back.GetPixel32(4, 2), (Color32{200, 200, 6, 95}));

    // Not a PNG: logged, and the texture keeps what it had.
    EXPECT_FALSE(back.LoadImage({1, 2, 3, 4}));
    EXPECT_TRUE(world.log().Contains("LoadImage: the data is not a PNG image"));
    EXPECT_EQ(back.width(), 5);
    // Writing must leave no temporary file beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Texture, PixelLookupsWrapClampAndBlend) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color(0, 0, 0, 1));
    t.SetPixel(1, 0, Color(1, 0, 0, 1));
    t.SetPixel(0, 1, Color(0, 1, 0, 1));
    t.SetPixel(1, 1, Color(1, 1, 0, 1));
    // Clamping moves 5 to 1 and -3 to 0, with no wrap mode set yet. Under Repeat, (2, 3) becomes
    // (0, 1) modulo 2.
    EXPECT_EQ(t.GetPixel(5, -3), t.GetPixel(1, 0));  // clamped
    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(t.GetPixel(2, 3), t.GetPixel(0, 1));  // repeated
    t.wrapMode = TextureWrapMode::Clamp;
    // Pixel centres give the pixel itself; halfway between them gives the average.
    EXPECT_EQ(t.GetPixelBilinear(0.25f, 0.25f), Color(0, 0, 0, 1));
    // The middle mixes all four pixels equally: red is (0 + 1 + 0 + 1) / 4.
    Color mid = t.GetPixelBilinear(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    // 0.75 is the centre of the right column, so red stays 1 and only green is mixed between the
    // rows.
    Color right = t.GetPixelBilinear(0.75f, 0.5f);
    EXPECT_FLOAT_EQ(right.r, 1.0f);
    EXPECT_FLOAT_EQ(right.g, 0.5f);
}

TEST(Texture, ReadPixelsCopiesAWindowAndSkipsWhatLiesOutside) {
    TestWorld world;
    auto rt = std::make_shared<RenderTexture>(4, 4);
    rt->target().Clear({10, 20, 30, 255});
    Texture2D copy(3, 3);
    SetActiveRenderTexture(rt);
    EXPECT_EQ(ActiveRenderTexture(), rt);
    copy.ReadPixels(Rect(2, 2, 3, 3), 0, 0);  // one column and one row fall outside the target
    // Clears the shared setting, which the later call without a target needs and which keeps it
    // from reaching other tests.
    SetActiveRenderTexture(nullptr);
    // Source pixels 2 and 3 land in columns and rows 0 and 1 of the copy. Its (2, 2) would need
    // source (4, 4), beyond the 4 x 4 target, so it keeps its initial clear value.
    EXPECT_EQ(copy.GetPixel32(1, 1), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(copy.GetPixel32(2, 2), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(world.log().Contains("ReadPixels: part of the rectangle lies outside"));
    // With no active target nothing is read.
    copy.ReadPixels(Rect(0, 0, 1, 1), 2, 2);
    EXPECT_TRUE(world.log().Contains("ReadPixels: no render target is active"));
    // Released targets read back clear and are made again on use.
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(rt->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine
