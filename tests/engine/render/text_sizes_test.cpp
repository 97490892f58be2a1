/*
 * Tests that TextRasterizer's caching does not show in its results. One test compares a long-used
 * rasteriser with a new one at every size, another ages kept images through repeated Trim calls,
 * each standing for a frame, and the last opens a font that does not exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/text_rasterizer.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

// Lists the pixels row by row. A null image gives an empty list, so it can be compared without a
// crash.
std::vector<Color32> Pixels(const std::shared_ptr<Texture2D>& image) {
    std::vector<Color32> out;
    if (!image) return out;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) out.push_back(image->GetPixel32(x, y));
    return out;
}

TEST(TextSizes, TextAtSizesInMotionComesOutAsAtAFreshStart) {
    // Text growing and shrinking passes through more sizes than the rasteriser keeps faces for; each
    // line and measure must still be what a rasteriser that never saw another size makes.
    TextRasterizer moving;
    // 24, 33 and 35 return after other sizes have come between, which tests faces that may have
    // been dropped and opened again.
    const int sizes[] = {24, 3, 7, 10, 13, 16, 20, 23, 27, 30, 33, 35, 34, 33, 24, 48, 1, 24, 35};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        const auto image = moving.RenderLine("ANOTHER ROCK", size);
        const Vector2 measured = moving.Measure("In the way, ok!\nTwo lines", size);
        const int skip = moving.lineHeight(size);
        moving.Trim();

        TextRasterizer fresh;
        const auto expected = fresh.RenderLine("ANOTHER ROCK", size);
        ASSERT_TRUE(image && expected);
        EXPECT_EQ(image->width(), expected->width());
        EXPECT_EQ(image->height(), expected->height());
        EXPECT_EQ(Pixels(image), Pixels(expected));
        EXPECT_EQ(measured, fresh.Measure("In the way, ok!\nTwo lines", size));
        EXPECT_EQ(skip, fresh.lineHeight(size));
    }
}

TEST(TextSizes, ImagesAreKeptForAWhileAfterTheirLastUse) {
    TextRasterizer text;
    const auto first = text.RenderLine("Kept", 20);
    for (int frame = 0; frame < 30; ++frame) text.Trim();
    // This compares pointers, so the very same image must come back. The lookup is also a use, so
    // the count toward expiry starts over.
    EXPECT_EQ(text.RenderLine("Kept", 20), first) << "made again half a second later";
    for (int frame = 0; frame < 61; ++frame) text.Trim();
    // `first` still holds the old image, so a new one cannot land at the same address and pass for
    // it.
    EXPECT_NE(text.RenderLine("Kept", 20), first) << "kept long after its last use";
}

TEST(TextSizes, AMissingFontGivesNoImagesAndSaysSoOnce) {
    LogCapture log;
    TextRasterizer text("/nonexistent/font.ttf");
    // The three calls fall back to null, zero size and the requested size as line height, and the
    // failure is logged once among them.
    EXPECT_EQ(text.RenderLine("Nothing", 20), nullptr);
    EXPECT_EQ(text.Measure("Nothing", 20), Vector2(0.0f));
    EXPECT_EQ(text.lineHeight(20), 20);
    EXPECT_EQ(log.Count("cannot open the font /nonexistent/font.ttf"), 1);
}

}  // namespace
}  // namespace engine
