// The stand-in art as drawing records: every picture file reads without a problem and is what the
// writer writes of it; a damaged picture names the place inside it that is wrong, loses only the
// stroke that is wrong, or is refused whole when it is not a picture at all or past the limits.
#include "content/pictures/picture_files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/content.hpp"
#include "content/content_files.hpp"
#include "content/pictures/ink_picture.hpp"
#include "engine/render/texture.hpp"
#include "tests/support/test_world.hpp"

namespace content {
namespace {

// Tests the picture reader from both ends: stored pictures are read and must be written back to
// the same bytes, while texts put together by two small string helpers each carry one fault. The
// parser reports into a ContentProblems list, and the tests compare its file, place and message
// with what they expect. Later tests move on to looking pictures up by name and to the content
// checker, which is pointed at a temporary folder through the OLVEX_CONTENT_DIR environment
// variable.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PictureFiles, EachFileReadsCleanlyAndIsWhatTheWriterWritesOfIt) {
    engine::LogCapture log;
    int pictures = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(ContentFolder() + "/pictures")) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().string());
        engine::ContentProblems problems;
        auto picture = ReadPictureFile(e.path().string(), &problems);
        ASSERT_TRUE(picture.has_value());
        // front() on an empty list would be undefined, but gtest evaluates what is streamed after
        // the check only when the check fails, and then the list has an entry.
        EXPECT_TRUE(problems.empty()) << problems.front().Line();
        EXPECT_FALSE(picture->lines->empty());
        // The texts are compared, not the records, so a file edited by hand fails over spacing,
        // member order or number form even when it draws the same.
        EXPECT_EQ(WritePicture(*picture), ReadText(e.path()));
        ++pictures;
    }
    // An empty folder would run the loop zero times and pass, so a least count proves that
    // pictures were looked at.
    EXPECT_GE(pictures, 20);
}

// A stroke, then a fill: painted fill first whatever the order in the record, as the painter
// always has.
TEST(PictureFiles, FillsAndTaperedStrokesPaintFromTheRecord) {
    // The w member carries red here: the fill's 1.0 comes back as r 1.0 below, and the stroke's
    // 0.0 as dark ink.
    const std::string text = R"({"type":0,"name":null,"lines":[
        {"color":{"w":0.0,"x":0.0,"y":0.0,"z":1.0},"thickness":4.0,"taper":true,
         "points":[{"x":0.1,"y":0.5,"z":0.0},{"x":0.9,"y":0.5,"z":0.0}]},
        {"color":{"w":1.0,"x":0.0,"y":0.0,"z":1.0},"fill":true,
         "points":[{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":0.0,"z":0.0},{"x":1.0,"y":1.0,"z":0.0}]}],
        "lastModified":"2026-01-01T00:00:00.000Z"})";
    auto picture = ParsePicture(text, "t.json");
    ASSERT_TRUE(picture.has_value());
    const InkDrawing ink = InkOf(*picture);
    ASSERT_EQ(ink.fills.size(), 1u);
    ASSERT_EQ(ink.strokes.size(), 1u);
    EXPECT_TRUE(ink.strokes[0].taper);
    EXPECT_FLOAT_EQ(ink.strokes[0].width, 4.0f);
    // At 16 pixels a side, pixel n has its centre at (n + 0.5) / 16. Pixel (12, 3) is about (0.78,
    // 0.22), inside the triangle; (2, 12) is about (0.16, 0.78), outside it; (12, 8) is about
    // (0.78, 0.53), on the stroke at y 0.5.
    auto texture = PaintInk(*picture, 16);
    EXPECT_EQ(texture->GetPixel(12, 3).r, 1.0f);  // red fill below the diagonal
    EXPECT_EQ(texture->GetPixel(2, 12).a, 0.0f);  // nothing above it
    EXPECT_LT(texture->GetPixel(12, 8).r, 0.5f);  // ink over the fill
    // Fills and strokes sit in separate lists in the drawing, so the fill that was lines[1] in the
    // text comes back as lines[0].
    EXPECT_EQ(RecordOf(ink).lines->size(), 2u);
    EXPECT_TRUE((*RecordOf(ink).lines)[0].fill);  // fills first again
}

// The members are pasted in before "points", so they have to end with a comma or be empty. A
// thickness passed in stands after the default 2.0 as a second key, and the table below counts on
// the later one being read.
std::string Stroke(const std::string& members) {
    return R"({"color":{"w":0.1,"x":0.1,"y":0.1,"z":1.0},"thickness":2.0,)" + members +
           R"("points":[{"x":0.1,"y":0.2,"z":0.0}]})";
}

std::string Picture(const std::string& lines) {
    return R"({"type":0,"lines":[)" + lines + R"(],"lastModified":"2026-01-01T00:00:00.000Z"})";
}

TEST(PictureFiles, ADamagedPictureNamesTheFileAndThePlaceAndKeepsWhatIsSound) {
    // Both loops run to i <= limit, which makes limit + 1 items, the smallest number that is too
    // many. The points all go into one stroke, so that text passes only the point limit.
    std::string manyStrokes, manyPoints = R"({"thickness":1.0,"points":[)";
    for (size_t i = 0; i <= kMaxPictureStrokes; ++i) manyStrokes += (i ? "," : "") + Stroke("");
    for (size_t i = 0; i <= kMaxPicturePoints; ++i) manyPoints += std::string(i ? "," : "") + R"({"x":1.0})";
    manyPoints += "]}";
    // One row is one text and the single problem it must raise. The place is a path of members and
    // zero-based indexes, empty when the text as a whole is refused. Zero strokes kept means the
    // picture was read but lost its only stroke.
    struct Case {
        const char* what;
        std::string text;
        std::string where;
        std::string message;
        int strokesKept;  // -1: nothing read
    };
    // In the row past the float range, 1.0e39 is good JSON but above the largest float, about
    // 3.4e38. Its first point is sound, yet the whole stroke goes, so none is kept.
    const Case cases[] = {
        {"not JSON", "{\"lines\": [", "", "is not JSON", -1},
        {"NaN is no JSON number", Picture(R"({"thickness":NaN})"), "", "is not JSON", -1},
        {"not a record", "[1, 2]", "", "is not a drawing record", -1},
        {"a kind of drawing there is not", R"({"type":42})", "type", "42 is not a kind of drawing", -1},
        {"strokes of the wrong kind", R"({"lines":{"a":1}})", "lines", "should be a list of strokes", -1},
        {"a stroke that is no object", Picture("7," + Stroke("")), "lines[0]", "should be a stroke object",
         1},
        {"thickness a string", Picture(Stroke(R"("thickness":"thick",)") + "," + Stroke("")),
         "lines[0].thickness", "should be a number but is string", 1},
        {"thickness without a point", Picture(Stroke("") + "," + Stroke(R"("thickness":2,)")),
         "lines[1].thickness", "2 should be written with a decimal point", 1},
        {"a number past the float range", Picture(R"({"points":[{"x":0.0},{"x":1.0e39}]})"),
         "lines[0].points[1].x", "is not a finite number", 0},
        {"a colour out of range", Picture(R"({"color":{"w":2.5}})"), "lines[0].color.w", "from 0 to 1", 0},
        {"a fill mark that is no boolean", Picture(R"({"fill":1})"), "lines[0].fill",
         "should be true or false", 0},
        {"a point that is no object", Picture(R"({"points":[[0,1]]})"), "lines[0].points[0]",
         "should be a point object", 0},
        {"too many strokes", Picture(manyStrokes), "lines", "strokes are more than", -1},
        {"too many points", Picture(manyPoints), "lines", "points are more than", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so a line logged by an earlier row cannot satisfy the check on
        // the log.
        engine::LogCapture log;
        engine::ContentProblems problems;
        auto picture = ParsePicture(c.text, "pictures/bad.json", &problems);
        // The entry is indexed below, so an empty list has to stop the test here. Exactly one also
        // means that one fault is not reported twice.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, "pictures/bad.json");
        EXPECT_EQ(problems[0].where, c.where);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
        EXPECT_TRUE(log.Contains(problems[0].Line())) << problems[0].Line();
        if (c.strokesKept < 0) {
            EXPECT_FALSE(picture.has_value());
        } else {
            ASSERT_TRUE(picture.has_value());
            EXPECT_EQ(static_cast<int>(picture->lines->size()), c.strokesKept);
        }
    }
}

TEST(PictureFiles, APathOutOfThePicturesFolderIsRefusedAndAMissingPictureIsEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(PictureFile("../levels/pre_start"), "");
    EXPECT_EQ(PictureFile("/etc/passwd"), "");
    EXPECT_NE(PictureFile("interface/heart"), "");
    const game::DrawingData none = ReadPicture("no such/picture", game::DrawingType::Pickaxe);
    EXPECT_EQ(none.type, game::DrawingType::Pickaxe);
    // A missing picture still has a list of lines, only an empty one, so a caller can walk it as
    // it would any other.
    ASSERT_TRUE(none.lines.has_value());
    EXPECT_TRUE(none.lines->empty());
    engine::TestWorld w;
    EXPECT_EQ(LoadPicture(w, "../levels/pre_start"), nullptr);
    auto heart = LoadPicture(w, "interface/heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(LoadPicture(w, "interface/heart"), heart);  // read once
}

TEST(PictureFiles, TheCheckerReadsEveryPictureAndNamesABadOne) {
    auto copy = std::filesystem::temp_directory_path() /
                ("olvex-picture-check-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The levels folder stays empty, so the two pictures are all the checker has to count.
    std::filesystem::create_directories(copy / "pictures/props");
    std::filesystem::create_directories(copy / "levels");
    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // checker opens the file.
    std::ofstream(copy / "pictures/props/good.json") << Picture(Stroke(""));
    std::ofstream(copy / "pictures/props/bad.json") << Picture(Stroke(R"("zIndex":0.5,)"));
    setenv("OLVEX_CONTENT_DIR", copy.c_str(), 1);
    engine::LogCapture log;
    engine::TestWorld w;
    RegisterComponents(w.components());
    int files = 0;
    auto problems = CheckContent(w, &files);
    // The variable holds for the whole process, so it is cleared, and the folder removed, before
    // the assertions: one that fails and returns leaves neither behind for later tests.
    unsetenv("OLVEX_CONTENT_DIR");
    std::filesystem::remove_all(copy);
    EXPECT_EQ(files, 2);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].file.find("pictures/props/bad.json"), std::string::npos);
    EXPECT_EQ(problems[0].where, "lines[0].zIndex");
}

}  // namespace
}  // namespace content
