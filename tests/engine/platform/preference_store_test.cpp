/*
 * Exercises the preference store through real files: values are set in memory, written by Save and
 * read back by a second store built on the same path. Two tests cut a save short, one by stopping
 * the atomic write at a chosen step, the other by killing a forked child. Others hand the store
 * damaged, linked or newer-format files and check both what it reads and what it leaves on disk.
 * Each test has its own temporary folder, so no file passes from one to another.
 */
#include "engine/platform/preference_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/atomic_file.hpp"
#include "tests/engine/platform/temp_folder.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using testing::TempFolder;

// The inner block destroys the first store before the second one opens the file. As "unsaved" must
// be missing afterwards, this also pins down that destroying a store does not write pending
// changes.
TEST(PreferenceStore, ValuesSurviveARestartOnlyOnceSaved) {
    TempFolder temp;
    auto file = temp / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("needReview", 1);
        // The smallest int, spelled as a subtraction because 2147483648 does not fit in an int and
        // negating it would give a wider type.
        store.SetInt("negative", -2147483647 - 1);
        store.SetFloat("volume", 0.35f);
        // JSON has no number for infinity, so this value checks that the store's text form can
        // still carry it.
        store.SetFloat("never", INFINITY);
        store.SetString("DeclinedSignIn", "1");
        // Newline, quotes and braces would break the JSON text if written raw; \xc3\xa9 is one
        // character in two UTF-8 bytes.
        store.SetString("text", "line\n\"quoted\" \xc3\xa9 {json}");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.dirty());
        store.SetInt("unsaved", 5);
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("needReview"), 1);
    EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.35f);
    EXPECT_TRUE(std::isinf(store.GetFloat("never")));
    EXPECT_EQ(store.GetString("DeclinedSignIn"), "1");
    EXPECT_EQ(store.GetString("text"), "line\n\"quoted\" \xc3\xa9 {json}");
    EXPECT_FALSE(store.HasKey("unsaved"));
}

// A key has a single slot whatever its type. Asking for it as another type gives the caller's
// fallback, not a conversion: with 3 stored, GetString does not return "3".
TEST(PreferenceStore, KeysHoldOneTypeAndGettersFallBack) {
    TempFolder temp;
    PreferenceStore store(temp / "prefs.json");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetString("k", "other type"), "other type");
    EXPECT_FLOAT_EQ(store.GetFloat("k", 1.5f), 1.5f);
    store.SetString("k", "now text");  // a setter replaces the type too
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "now text");

    store.SetInt("other", 1);
    store.DeleteKey("k");
    store.DeleteKey("k");  // deleting a missing key does nothing
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(store.HasKey("other"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("other"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(temp / "prefs.json").HasKey("other"));
}

// Level 1 is saved completely, then the write of level 2 is stopped at each step in turn. The new
// values become visible with the rename, so only a stop at SyncFolder, after it, reads 2; a stop
// at any earlier step, Rename included, reads 1.
TEST(PreferenceStore, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewValues) {
    const WriteStep steps[] = {
        WriteStep::OpenTemporary, WriteStep::WriteFirstHalf, WriteStep::WriteSecondHalf, WriteStep::Flush,
        WriteStep::Close,         WriteStep::Rename,         WriteStep::SyncFolder};
    for (WriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder temp;
        auto file = temp / "prefs.json";
        PreferenceStore store(file);
        store.SetInt("level", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("level", 2);
        store.SetString("name", "new");
        // Called directly instead of through Save, because this call takes the step at which to
        // stop.
        WriteFileAtomically(file, store.ToText(), step);  // the save the crash cut short

        // Captures from here on, so the lines checked are those of reopening: an interrupted save
        // must not be reported as damage.
        LogCapture log;
        PreferenceStore reopened(file);
        EXPECT_TRUE(log.lines().empty()) << log.Dump();
        int level = reopened.GetInt("level");
        EXPECT_TRUE(level == 1 || level == 2);
        // "name" was set together with level 2, so finding one without the other would mean a
        // half-applied save.
        EXPECT_EQ(reopened.HasKey("name"), level == 2);
        EXPECT_EQ(level == 2, step == WriteStep::SyncFolder);
    }
}

// All rounds share one folder, so the copies set aside pile up and their names must differ:
// prefs.json.damaged first, then prefs.json.damaged-2, up to -7 for the last text.
TEST(PreferenceStore, ADamagedFileIsKeptAsideAndReadsAsEmpty) {
    // 4294967296 is 2 to the power 32, which would turn into 0 if cut to 32 bits, and 1e300 is far
    // above the largest float, about 3.4e38. The last entry gives its length because a plain
    // literal would end at the first NUL.
    const std::string damaged[] = {
        "",                                        // cut off before anything was written
        "{\"format\":1,\"ints\":{\"a\":1},\"flo",  // cut off midway
        "{\"format\":1,\"ints\":{\"a\":\"x\"},\"floats\":{},\"strings\":{}}",  // a value of the wrong type
        "[1,2,3]",
        "{\"format\":1,\"ints\":{\"a\":4294967296},\"floats\":{},\"strings\":{}}",  // beyond an int
        "{\"format\":1,\"ints\":{},\"floats\":{\"a\":1e300},\"strings\":{}}",       // beyond a float
        std::string("\0\0\0\0", 4),
    };
    TempFolder temp;
    auto file = temp / "prefs.json";
    int n = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(n);
        ++n;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(file, std::ios::binary) << text;
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        auto aside = temp / (n == 1 ? "prefs.json.damaged" : "prefs.json.damaged-" + std::to_string(n));
        EXPECT_TRUE(log.Contains("are damaged; kept as " + aside.string())) << log.Dump();
        EXPECT_EQ(ReadWholeFile(aside), text);  // every damaged copy is kept, none overwritten
        EXPECT_FALSE(std::filesystem::exists(file));
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());  // and the store works on
        EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
    }
}

// A child process saves in a loop and is killed at random moments; after every kill the file
// must read back whole and self-consistent. Bounded: at most 50 kills, about 20 s.
// The preference file as a link: written where it leads inside its folder, so the link and its target
// stay one file; refused when it leads out of the folder or nowhere, which are left as they were.
TEST(PreferenceStore, ALinkedFileIsWrittenThroughOnlyInsideItsFolder) {
    TempFolder temp, elsewhere;
    const std::string before = "{\"format\":1,\"ints\":{\"a\":1},\"floats\":{},\"strings\":{}}\n";
    struct Case {
        const char* name;
        std::filesystem::path target;
        bool written;
        const char* reason;
    } cases[] = {{"inside", temp / "kept" / "prefs.json", true, ""},
                 {"outside", elsewhere / "prefs.json", false, ", outside "},
                 {"nowhere", temp / "gone" / "prefs.json", false, "could not be read at start"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself, not the file it points to, so the targets of earlier rounds
        // stay. In the first round there is nothing to remove, which is not an error.
        std::filesystem::remove(temp / "prefs.json");
        std::filesystem::create_directories(c.target.parent_path());
        // For "nowhere" the target's folder exists but the file does not, so the link dangles.
        if (std::string(c.name) != "nowhere") std::ofstream(c.target) << before;
        std::filesystem::create_symlink(c.target, temp / "prefs.json");
        PreferenceStore store(temp / "prefs.json");
        store.SetInt("a", 2);
        std::string error;
        EXPECT_EQ(store.Save(&error), c.written) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Renaming a new file over the link's own path would replace the link with a plain file
        // and leave the target with old values.
        EXPECT_TRUE(std::filesystem::is_symlink(temp / "prefs.json"));
        if (c.written) {
            EXPECT_EQ(PreferenceStore(c.target).GetInt("a"), 2);
        }
        if (std::string(c.name) == "outside") {
            EXPECT_EQ(ReadWholeFile(c.target), before);
        }
    }
}

// A file of a newer format: what this version knows is read, the file is never rewritten in this
// version's format, and it is not taken for damage either.
TEST(PreferenceStore, AFileOfANewerFormatIsReadButNeverReplaced) {
    TestWorld world;
    TempFolder temp;
    const std::string before =
        "{\"format\":2,\"ints\":{\"a\":1},\"floats\":{},\"strings\":{},\"cloud\":{\"token\":\"t\"}}";
    // The second text has no "ints" at all, so "a" reads as 0 there and as 1 in the first.
    for (const std::string& text : {before, std::string("{\"format\":7,\"values\":[1,2]}")}) {
        SCOPED_TRACE(text);
        std::ofstream(temp / "prefs.json", std::ios::trunc) << text;
        // The world's log lasts through both rounds; without clearing it, the first round's
        // message could satisfy the second round's check.
        world.log().Clear();
        PreferenceStore store(temp / "prefs.json");
        EXPECT_EQ(store.GetInt("a"), text == before ? 1 : 0);
        EXPECT_FALSE(store.handsOff().empty());
        EXPECT_TRUE(store.keptAside().empty());
        EXPECT_TRUE(world.log().Contains("were written by a newer version of the game (format "))
            << world.log().Dump();
        store.SetInt("a", 3);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ReadWholeFile(temp / "prefs.json"), text);
        EXPECT_FALSE(std::filesystem::exists(temp / "prefs.json.damaged"));
    }
}

// Each round forks a child that carries on from the counter in the file, so work adds up across
// kills. Once 50 kills or 20 seconds are used up, the next child runs undisturbed to 1000 and the
// loop ends.
TEST(PreferenceStore, SavesKilledAtRandomMomentsNeverLeaveABrokenFile) {
    TempFolder temp;
    const auto file = temp / "prefs.json";
    constexpr int kSaves = 1000;
    constexpr int kMaxKills = 50;
    // Derives the text from the counter, so a reader can tell which save it belongs to: 27 gives
    // 28 letters 'b'. Lengths run from 1 to 700, so the file's size keeps changing.
    auto blobFor = [](int n) {
        return std::string(static_cast<size_t>(n % 700 + 1), static_cast<char>('a' + n % 26));
    };
    auto check = [&](const char* when) {
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(log.lines().empty()) << when << ": " << log.Dump();
        int n = store.GetInt("counter");
        // Zero means no save had finished before the kill, so there is nothing to compare.
        if (n > 0) {
            EXPECT_EQ(store.GetString("blob"), blobFor(n)) << when;
            EXPECT_FLOAT_EQ(store.GetFloat("half"), n * 0.5f) << when;
        }
        return n;
    };

    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(0, 12);
    auto started = std::chrono::steady_clock::now();
    int kills = 0;
    int counter = 0;
    while (counter < kSaves) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit: returning would run the rest of the test a second
        // time, and exit would run the parent's cleanup handlers. Code 3 marks a failed save and
        // fails the parent's status check.
        if (child == 0) {
            PreferenceStore store(file);
            for (int n = store.GetInt("counter") + 1; n <= kSaves; ++n) {
                store.SetInt("counter", n);
                store.SetString("blob", blobFor(n));
                store.SetFloat("half", n * 0.5f);
                if (!store.Save()) _exit(3);
            }
            _exit(0);
        }
        bool mayKill =
            kills < kMaxKills && std::chrono::steady_clock::now() - started < std::chrono::seconds(20);
        if (mayKill) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
            // The child may already have finished. Until waitpid collects it its process id stays
            // taken, so the signal cannot hit another process, and the status then shows a normal
            // exit that is not counted as a kill.
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status))
            ++kills;
        else
            ASSERT_EQ(WEXITSTATUS(status), 0);
        int now = check("after a kill");
        EXPECT_GE(now, counter);  // no save that finished is ever lost
        counter = now;
    }
    EXPECT_EQ(check("at the end"), kSaves);
    // Without at least one kill that landed, the run would have shown nothing about interrupted
    // saves.
    EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace engine
