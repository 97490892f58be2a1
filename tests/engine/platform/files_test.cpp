/*
 * Exercises file access on a real temporary folder: paths, whole-file reads and writes, deletion,
 * the check on file keys, and atomic replacement. Files places relative paths under the folder it
 * was built with, and reports failure through false or an empty optional while also logging it. A
 * LogCapture therefore has to exist before the calls whose messages are checked. The last test
 * goes beneath Files and stops WriteFileAtomically at chosen steps to see which content survives.
 */
#include "engine/platform/files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/atomic_file.hpp"
#include "tests/engine/platform/temp_folder.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::TempFolder;

TEST(Files, RelativePathsLiveInTheDataFolderAndWholeFilesRoundTrip) {
    TempFolder temp;
    LogCapture log;
    Files files(temp / "data");
    EXPECT_FALSE(files.FolderExists("a/b"));
    ASSERT_TRUE(files.CreateFolder("a/b"));
    // The absolute path is looked up as given, which proves that the relative one was created
    // under the data folder.
    EXPECT_TRUE(files.FolderExists(temp / "data/a/b"));

    EXPECT_FALSE(files.FileExists("deep/x.txt"));
    EXPECT_EQ(files.ReadText("deep/x.txt"), std::nullopt);
    ASSERT_TRUE(files.WriteText("deep/x.txt", "first"));  // creates the missing folder
    // The explicit length keeps the zero byte: 6 + 1 + 5 = 12. Without it the string would end at
    // "second", and the test would not show that reads and writes carry binary content.
    ASSERT_TRUE(files.WriteText("deep/x.txt", std::string("second\0bytes", 12)));
    EXPECT_EQ(files.ReadText("deep/x.txt"), std::string("second\0bytes", 12));
    for (const auto& entry : std::filesystem::directory_iterator(temp / "data/deep"))
        EXPECT_FALSE(IsTemporaryName(entry.path())) << entry.path();

    EXPECT_TRUE(files.Delete("deep/x.txt"));
    EXPECT_FALSE(files.FileExists("deep/x.txt"));
    EXPECT_TRUE(files.Delete("deep/x.txt"));  // already gone: still true, and nothing logged
    EXPECT_TRUE(log.lines().empty()) << log.Dump();
}

TEST(Files, FailuresAreLoggedAndReported) {
    TempFolder temp;
    LogCapture log;
    Files files(temp.path());
    // An ordinary file stands where a folder would be needed, so creating anything below it fails
    // whatever rights the test runs with.
    std::ofstream(temp / "plain") << "x";
    EXPECT_FALSE(files.CreateFolder("plain/sub"));
    EXPECT_FALSE(files.WriteText("plain/sub/file", "x"));
    EXPECT_TRUE(log.Contains("Could not create folder"));
    ASSERT_TRUE(files.CreateFolder("full/child"));
    EXPECT_FALSE(files.Delete("full"));  // a folder that is not empty
    EXPECT_TRUE(log.Contains("Could not delete"));
}

TEST(Files, UnsafeFileKeysAreRefused) {
    struct Case {
        std::string key;
        bool safe;
    };
    // A single dot inside a key is fine, but two in a row are refused anywhere, even in "x..y".
    // Both kinds of slash are refused, as are the empty key and an embedded zero byte, which again
    // needs an explicit length to survive.
    const Case cases[] = {
        {"saveData", true},
        {"drawingSaveData", true},
        {"dlc001Data", true},
        {"a.b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../saveData", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"x..y", false},
        {std::string("a\0b", 3), false},
    };
    TempFolder temp;
    LogCapture log;
    Files files(temp.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Files::IsSafeFileKey(c.key), c.safe);
        // A refused key yields no path at all, so callers must test the optional before using it.
        auto path = files.FileForKey("store", c.key);
        EXPECT_EQ(path.has_value(), c.safe);
        if (path) {
            EXPECT_EQ(*path, temp / "store" / c.key);
        }
    }
    EXPECT_TRUE(log.Contains("Refused unsafe file key \"../saveData\""));
}

TEST(AtomicFile, AWriteStoppedAtAnyStepLeavesTheOldOrTheNewContent) {
    // Each value names the step at which the write stops; None lets it run to the end.
    const WriteStep steps[] = {
        WriteStep::OpenTemporary, WriteStep::WriteFirstHalf, WriteStep::WriteSecondHalf, WriteStep::Flush,
        WriteStep::Close,         WriteStep::Rename,         WriteStep::SyncFolder,      WriteStep::None};
    TempFolder temp;
    for (WriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        auto file = temp / "record";
        // Every round starts from the same known content, whatever the round before it left.
        ASSERT_TRUE(WriteFileAtomically(file, "old content"));
        // The result is not checked here; what counts is the content a reader finds afterwards.
        WriteFileAtomically(file, "the new, longer content", step);
        auto text = ReadWholeFile(file);
        ASSERT_TRUE(text);
        // The rename is the switching point. Stopped at Rename, the old file is still in place;
        // stopped at SyncFolder, the new one already has its name.
        bool renamed = step == WriteStep::SyncFolder || step == WriteStep::None;
        EXPECT_EQ(*text, renamed ? "the new, longer content" : "old content");
        // The next full write succeeds whatever the interrupted one left behind.
        ASSERT_TRUE(WriteFileAtomically(file, "after"));
        EXPECT_EQ(ReadWholeFile(file), "after");
    }
}

}  // namespace
}  // namespace engine
