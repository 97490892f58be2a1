// What must never happen to a save: a text the player had, good or damaged, gone from the data
// folder after the game ran on it. Each row prepares the folder as a fault left it, runs the game's
// loads and saves twice (two runs), and checks that every earlier text is still somewhere in it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/folder_lock.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/json/json_value.hpp"
#include "game/core/saving/android_file_service.hpp"
#include "tests/game/core/saving/save_game_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// Plants the bytes directly, going round the game's own services, so a row can set up states a
// normal save would not leave. Missing parent folders are made and an existing file is replaced;
// binary mode keeps the text byte for byte for the later comparisons.
void WriteRaw(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be read comes back as an empty string, so comparing it with a non-empty
// expected text fails the test instead of throwing.
std::string ReadRaw(const fs::path& file) {
    auto text = engine::ReadWholeFile(file);
    return text ? *text : std::string();
}

// Whether `text` is whole somewhere under `folder`: inside a file as it is, or as one of the
// strings of a preference file.
bool Survives(const fs::path& folder, const std::string& text) {
    // With the error code the walk does not throw: a missing folder or a failed step ends the
    // loop, and the text then counts as lost unless it was already found.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // The link test comes first because is_regular_file follows links, and one row plants a
        // link that leads back to itself. Folders and unreadable files are passed over too, so a
        // text held in one of those does not count as surviving.
        if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
        engine::FileRead read = engine::ReadFile(it->path());
        if (read.state != engine::FileRead::State::Read) continue;
        if (read.text.find(text) != std::string::npos) return true;
        // Inside a preference file a save is a JSON string, so its quotes are escaped:
        // {"lastLevel":4 stands there as {\"lastLevel\":4 and the plain search above misses it.
        // Parsing undoes the escapes. The false argument turns off exceptions, so a damaged file
        // gives a discarded value, which is not an object and is skipped.
        auto json = nlohmann::json::parse(read.text, nullptr, false);
        if (json.is_object() && json.contains("strings") && json["strings"].is_object()) {
            for (auto& [key, value] : json["strings"].items())
                if (value.is_string() && value.get<std::string>().find(text) != std::string::npos)
                    return true;
        }
    }
    return false;
}

// While alive, the process may write no file past `bytes`: a full disk for the writes it covers.
class FullDisk {
public:
    // SIGXFSZ has to be ignored before the limit drops, since its default action ends the process;
    // once ignored, a write past the limit fails with an error the saving code can report. The
    // limit holds for each file separately, not for their sum: with 65536 bytes, two files of
    // 60000 both fit, while one of 200000 does not.
    explicit FullDisk(rlim_t bytes) : _signal(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        rlimit small = _before;
        // Just the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back up before the signal's old handling returns; in the other order a write
    // in between could still end the process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        ::signal(SIGXFSZ, _signal);
    }
    // A copy's destructor would lift the limit while the original is still meant to hold it, so
    // copying is ruled out.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    sighandler_t _signal;
};

class SaveReliabilityTest : public SaveGameFixture {
protected:
    // Asked of the platform at each call rather than stored, because the tests move to a new
    // folder partway through and one row sets a relative one.
    fs::path data() const { return platform.files().dataFolder(); }
    fs::path androidFile(const std::string& key) const {
        return data() / AndroidFileService::kBundleIdentifier / key;
    }
    fs::path prefsFile() const { return data() / engine::Platform::kPreferencesFile; }

    // One start of the game: the loads, a change, and the saves the game makes. The preference store
    // is made afresh, as a new process would.
    bool Run() {
        platform.SetDataFolder(data());
        FileService::ResetForTests();
        SaveGameManager& m = Restart();
        // The change makes the progress differ from what was loaded, so the save has new content
        // to write over whatever the fault left.
        m.saveData.levelsUnlocked += 1;
        // Both results are taken before they are combined. Writing the two calls straight into the
        // && would skip the drawing save whenever the progress save failed, and the drawing entry
        // would go untested in those rows.
        bool progress = m.SaveGameData();
        bool drawings = m.SaveDrawingData();
        return progress && drawings;
    }

    // Rows call this once to plant the record and again to compare after two runs, so it must give
    // the same text at both calls, and loading and saving the record must reproduce it byte for
    // byte.
    static std::string DrawingRecordText() {
        DrawingSaveData record;
        record.stickmen->Set(0, Drawing(DrawingType::Stickman, "Ada"));
        return JsonConvert::SerializeObject(record);
    }
};

// One fault and what is expected of it. arrange runs once, in a fresh folder with the platform
// already chosen, and returns the texts that must survive; check, if given, runs once after both
// runs.
struct Row {
    const char* name;
    engine::RuntimePlatform runsAs;
    std::function<std::vector<std::string>()> arrange;  // the earlier texts
    // Applies to the progress and drawing saves together: a single blocked entry is enough to make
    // it false.
    bool savesSucceed;
    const char* logged;  // a line the first run must log, or null
    std::function<void()> check = {};
    bool fullDiskInFirstRun = false;  // the first run's saves fail on a full disk; the second's have room
};

// The second run starts from what the first left behind, so a text that survives the first start
// but is overwritten at the next is caught as well.
TEST_F(SaveReliabilityTest, NoEarlierTextIsLostWhateverTheFolderHolds) {
    using engine::RuntimePlatform;
    // Cut off inside the list, with neither the bracket nor the brace closed, so it cannot parse
    // as JSON.
    const std::string damagedProgress = "{\"lastLevel\":4,\"collectedPencils\":[1,2";
    const Row rows[] = {
        {"unreadable file", RuntimePlatform::Android,
         [&] {
             fs::create_directories(data() / AndroidFileService::kBundleIdentifier);
             // Root reads whatever the mode says, so there the file is a link that leads in a loop.
             if (::geteuid() == 0) {
                 // The target is relative to the link's own folder, so saveData points at itself
                 // and opening it fails even for root.
                 fs::create_symlink("saveData", androidFile("saveData"));
             } else {
                 WriteRaw(androidFile("saveData"), "{\"lastLevel\":7}");
                 fs::permissions(androidFile("saveData"), fs::perms::none);
             }
             // No text is listed because Survives could not read the file either; the check below
             // looks at the entry itself.
             return std::vector<std::string>{};
         },
         false, "AndroidFileService: could not read ",
         [&] {
             if (::geteuid() == 0) {
                 EXPECT_TRUE(fs::is_symlink(androidFile("saveData")));
             } else {
                 // Read permission has to come back before the comparison. The comparison is
                 // needed because taking a file's permissions away does not stop it being replaced
                 // by a rename, which needs rights on the folder alone.
                 fs::permissions(androidFile("saveData"), fs::perms::owner_all);
                 EXPECT_EQ(ReadRaw(androidFile("saveData")), "{\"lastLevel\":7}");
             }
         }},
        {"directory in the way", RuntimePlatform::Android,
         [&] {
             std::string text = "notes the player kept";
             // Writing a file below saveData makes saveData itself a folder, so the entry's name
             // is taken by something a save cannot replace without losing the notes.
             WriteRaw(androidFile("saveData") / "notes", text);
             return std::vector<std::string>{text};
         },
         false, "a folder is in its place", [&] { EXPECT_TRUE(fs::is_directory(androidFile("saveData"))); }},
        {"preference file in the way", RuntimePlatform::LinuxDesktop,
         [&] {
             std::string text = "{\"format\":1,\"ints\":{},\"floats\":{},\"strings\":{\"saveData\":\"x\"}}";
             // Here the preference file's own path becomes a folder. All desktop entries share
             // that file, so neither save can succeed.
             WriteRaw(prefsFile() / "prefs.json", text);
             return std::vector<std::string>{text};
         },
         false, "cannot be read (a folder is in its place)"},
        {"wrong-typed drawing set", RuntimePlatform::Android,
         [&] {
             std::string drawing = JsonConvert::SerializeObject(Drawing(DrawingType::Stickman, "Ada"));
             // The drawing itself is sound; the fault is its container, a list where an object
             // keyed by slot belongs, such as {"0":{...}}. The JSON parses, so this tests the type
             // check and not the parser.
             std::string text = "{\"stickmen\":[" + drawing + "],\"friends\":{}}";
             WriteRaw(androidFile("drawingSaveData"), text);
             return std::vector<std::string>{text};
         },
         true, "\"stickmen\" should be an object but is a list"},
        {"wrong-typed strokes", RuntimePlatform::LinuxDesktop,
         [&] {
             // The fault sits one level deeper than in the row above: the set is a proper object,
             // but the strokes of drawing 0 are not a list.
             std::string text =
                 "{\"stickmen\":{\"0\":{\"type\":0,\"name\":\"Ada\",\"lines\":{\"0\":{}},\"lastModified\":"
                 "\"2024-05-06T07:08:09\"}}}";
             Store("drawingSaveData", text);
             return std::vector<std::string>{text};
         },
         true, "\"lines\" should be a list but is an object"},
        {"twice-damaged entry", RuntimePlatform::Android,
         [&] {
             // The name saveData.damaged is already taken by an earlier damaged text, so the new
             // one must go to saveData.damaged-2. Reusing the first name would lose the older
             // text.
             std::string first = "{\"lastLevel\":3,";
             WriteRaw(androidFile("saveData.damaged"), first);
             WriteRaw(androidFile("saveData"), damagedProgress);
             return std::vector<std::string>{first, damagedProgress};
         },
         true, "its text is kept as ",
         [&] { EXPECT_EQ(ReadRaw(androidFile("saveData.damaged-2")), damagedProgress); }},
        {"twice-damaged preference entry", RuntimePlatform::LinuxDesktop,
         [&] {
             std::string first = "[1,2";
             Store("saveData.damaged", first);
             Store("saveData", damagedProgress);
             return std::vector<std::string>{first, damagedProgress};
         },
         true, "its text is kept as saveData.damaged-2 in "},
        {"full disk during the copy", RuntimePlatform::Android,
         [&] {
             // The opening part is 22 characters and the string is left unclosed, so the text is
             // damaged and 200022 bytes long. That is past the 65536-byte limit of the first run,
             // so its copy fails there and succeeds in the second.
             std::string text = "{\"lastLevel\":4,\"pad\":\"" + std::string(200000, 'p');
             WriteRaw(androidFile("saveData"), text);
             return std::vector<std::string>{text};
         },
         true, "Could not save saveData: its damaged text could not be kept aside, so it is not replaced",
         [&] { EXPECT_EQ(ReadRaw(androidFile("saveData.damaged")).size(), 200000u + 22u); }, true},
        {"relative data folder on Android", RuntimePlatform::Android,
         [&] {
             std::string text = DrawingRecordText();
             WriteRaw(androidFile("drawingSaveData"), text);
             // The program is started from the data folder's parent with a relative folder.
             fs::current_path(data().parent_path());
             platform.SetDataFolder(data().filename());
             return std::vector<std::string>{text};
         },
         true, nullptr,
         [&] {
             EXPECT_TRUE(data().is_absolute());
             EXPECT_EQ(ReadRaw(androidFile("drawingSaveData")), DrawingRecordText());
             EXPECT_FALSE(fs::exists(data() / data().filename()));  // no doubled path
             ASSERT_TRUE(manager().stickmen());
             EXPECT_EQ(manager().stickmen()->size(), 1u);  // the existing save was found
         }},
        {"a second program", RuntimePlatform::Android,
         [&] {
             std::string text = DrawingRecordText();
             WriteRaw(androidFile("drawingSaveData"), text);
             return std::vector<std::string>{text};
         },
         true, nullptr,
         [&] {
             engine::FolderLock first, second;
             // Both locks belong to this one process, and the second must be refused all the same;
             // heldElsewhere tells that refusal from other failures to lock.
             ASSERT_TRUE(first.Take(data()));
             std::string why;
             EXPECT_FALSE(second.Take(data(), &why));
             EXPECT_TRUE(second.heldElsewhere());
             EXPECT_NE(why.find("another program is using the data folder"), std::string::npos) << why;
         }},
        {"stale temporary files", RuntimePlatform::Android,
         [&] {
             std::string text = DrawingRecordText();
             WriteRaw(androidFile("drawingSaveData"), text);
             WriteRaw(androidFile("drawingSaveData.tmp.4242.7"), text.substr(0, text.size() / 2));
             WriteRaw(prefsFile().string() + ".tmp.4242.8", "{\"format\":");
             WriteRaw(androidFile("notes.tmp"), "not a temporary file of ours");
             // The two are the half-written drawing record in the Android folder and the one
             // beside the preference file, so both places must be searched. notes.tmp lacks the
             // two numbers after .tmp and has to stay.
             EXPECT_EQ(FileService::RemoveStaleTemporaries(data()), 2);
             return std::vector<std::string>{text, "not a temporary file of ours"};
         },
         true, nullptr,
         [&] {
             EXPECT_FALSE(fs::exists(androidFile("drawingSaveData.tmp.4242.7")));
             EXPECT_EQ(ReadRaw(androidFile("drawingSaveData")), DrawingRecordText());
         }},
        {"oversized entry", RuntimePlatform::LinuxDesktop,
         [&] {
             // Well-formed JSON that is refused for its size alone: 22 characters before the
             // padding and 2 after it put the text 24 bytes past the limit.
             std::string text =
                 "{\"lastLevel\":5,\"pad\":\"" + std::string(JsonText::kMaxTextBytes, 'a') + "\"}";
             Store("saveData", text);
             return std::vector<std::string>{text};
         },
         true, "its text is kept as ",
         [&] {
             // Beside the preference file, once, and no longer inside it.
             EXPECT_TRUE(fs::exists(data() / "saveData.damaged"));
             // A second copy here would mean that the second run had found the oversized text
             // again and kept it once more.
             EXPECT_FALSE(fs::exists(data() / "saveData.damaged-2"));
             EXPECT_LT(fs::file_size(prefsFile()), 100000u);
         }},
    };
    const fs::path startedIn = fs::current_path();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The new folder must be in place before arrange runs, since arrange builds its paths from
        // data(). It also keeps one row's leftovers out of the next.
        platform.UseTemporaryDataFolder();
        platform.device.platform = row.runsAs;
        FileService::ResetForTests();
        std::vector<std::string> earlier = row.arrange();
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            world.log().Clear();
            bool fullDisk = row.fullDiskInFirstRun && run == 1;
            // An optional lets the limit begin and end inside the loop body. It is lifted right
            // after Run, so the checks and any failure output are not written under it.
            std::optional<FullDisk> limit;
            if (fullDisk) limit.emplace(rlim_t{64} * 1024);
            bool saved = Run();
            limit.reset();
            // For the full-disk row this expects false in run 1 and true in run 2; for the others
            // both runs expect the same result.
            EXPECT_EQ(saved, row.savesSucceed && !fullDisk) << world.log().Dump();
            if (row.logged && run == 1) {
                EXPECT_TRUE(world.log().Contains(row.logged)) << world.log().Dump();
            }
            for (const std::string& text : earlier)
                EXPECT_TRUE(Survives(data(), text)) << text.substr(0, 200) << "\n" << world.log().Dump();
        }
        if (row.check) row.check();
        // One row moves the working folder, so it is put back before the next row starts.
        fs::current_path(startedIn);
    }
}

// A full disk while the damaged text is copied: the damaged text is not replaced, the failure is
// logged once, and the save after the disk has room copies it and then saves.
TEST_F(SaveReliabilityTest, AFullDiskDuringTheCopyLeavesTheDamagedTextInPlace) {
    for (auto runsAs : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxDesktop}) {
        SCOPED_TRACE(static_cast<int>(runsAs));
        platform.UseTemporaryDataFolder();
        platform.device.platform = runsAs;
        FileService::ResetForTests();
        const std::string damaged = "{\"lastLevel\":4,\"pad\":\"" + std::string(200000, 'p');
        Store("saveData", damaged);
        Restart();

        // Clears what the load said about the damaged text, so the count below covers the two
        // saves alone.
        world.log().Clear();
        bool first, second;
        {
            FullDisk full(rlim_t{64} * 1024);  // room for the new save, not for the copy of the damaged text
            first = manager().SaveGameData();
            second = manager().SaveGameData();
        }

        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        // Two saves failed for the same cause, yet one line is expected: a repeat is not logged
        // again.
        EXPECT_EQ(world.log().Count("Could not save saveData: its damaged text could not be kept aside"), 1)
            << world.log().Dump();
        EXPECT_TRUE(Survives(data(), damaged));
        EXPECT_EQ(Stored("saveData"), damaged);

        EXPECT_TRUE(manager().SaveGameData()) << world.log().Dump();
        EXPECT_EQ(Stored("saveData.damaged"), damaged);
        // The damaged text said 4. Reading 1 shows that the stored record is the manager's new
        // one, with nothing half-recovered from the damaged text.
        EXPECT_EQ(JsonConvert::DeserializeSaveData(Stored("saveData")).lastLevel, 1);
    }
}

// A failed save is said once per cause, reported to the caller, and tried again by the next save.
TEST_F(SaveReliabilityTest, AFailedSaveIsReportedOnceAndTriedAgain) {
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService::ResetForTests();
    SaveGameManager& m = Restart();
    fs::path folder = data() / AndroidFileService::kBundleIdentifier;
    // Done after Restart, so the loads are over and the fault meets the saves alone. With a plain
    // file at the folder's path, no entry below it can be created.
    fs::remove_all(folder);
    WriteRaw(folder, "a file where the save folder belongs");  // every write fails
    world.log().Clear();
    EXPECT_FALSE(m.SaveDrawingData());
    EXPECT_FALSE(m.SaveDrawingData());
    EXPECT_EQ(world.log().Count("Could not save drawingSaveData: "), 1) << world.log().Dump();
    EXPECT_TRUE(world.log().Contains("the next save tries again"));

    fs::remove(folder);
    // The folder no longer exists at this point, so success also means that the save makes it
    // again.
    EXPECT_TRUE(m.SaveDrawingData()) << world.log().Dump();
    EXPECT_EQ(Stored("drawingSaveData"), JsonConvert::SerializeObject(m.drawingSaveData));
}

// A record the reader would refuse is never written: it would come back as an empty record.
TEST_F(SaveReliabilityTest, ARecordPastTheReadersLimitIsRefusedAndTheEarlierSaveStays) {
    platform.device.platform = engine::RuntimePlatform::LinuxDesktop;
    FileService::ResetForTests();
    SaveGameManager& m = Restart();
    m.drawingSaveData.stickmen->Set(0, Drawing(DrawingType::Stickman, "Ada"));
    ASSERT_TRUE(m.SaveDrawingData()) << world.log().Dump();
    const std::string earlier = Stored("drawingSaveData");

    // The name alone is as long as the whole record may be, so the braces, keys and first drawing
    // around it take the text past the limit.
    m.drawingSaveData.stickmen->Set(
        1, Drawing(DrawingType::Stickman, std::string(JsonText::kMaxTextBytes, 'a')));
    world.log().Clear();
    EXPECT_FALSE(m.SaveDrawingData());
    EXPECT_TRUE(world.log().Contains("Could not save drawingSaveData: its text of ")) << world.log().Dump();
    EXPECT_TRUE(world.log().Contains("is past the 256 MiB a save may hold, so the earlier save is kept"));
    EXPECT_EQ(Stored("drawingSaveData"), earlier);

    // The refused save left the large drawing in memory; removing it brings the record back under
    // the limit, and the restart then finds the one drawing left.
    m.drawingSaveData.stickmen->Remove(1);
    EXPECT_TRUE(m.SaveDrawingData()) << world.log().Dump();
    EXPECT_EQ(Restart().drawingSaveData.stickmen->size(), 1u);
}

// Every line about a damaged save says which entry it was and where it is kept.
TEST_F(SaveReliabilityTest, DamagedEntriesAreNamedWithTheirFile) {
    for (auto runsAs : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxDesktop}) {
        SCOPED_TRACE(static_cast<int>(runsAs));
        platform.UseTemporaryDataFolder();
        platform.device.platform = runsAs;
        FileService::ResetForTests();
        // Two kinds of damage: this text breaks off and fails in the parser, while the next one
        // parses but has a member of the wrong type. They are logged in different words.
        Store("drawingSaveData", "{\"stickmen\":");
        Store("dlc001Data", "{\"lastSpawn\":[1,2,3]}");
        world.log().Clear();
        Restart();
        // On Android an entry is a file of its own, so its path names it. On the desktop the
        // entries share one file, so the line must give the key as well as the path.
        std::string where = runsAs == engine::RuntimePlatform::Android
                                ? androidFile("drawingSaveData").string()
                                : "drawingSaveData in " + prefsFile().string();
        EXPECT_TRUE(world.log().Contains("Error parsing json: ")) << world.log().Dump();
        EXPECT_TRUE(world.log().Contains("(" + where + ")")) << world.log().Dump();
        std::string expansion = runsAs == engine::RuntimePlatform::Android
                                    ? androidFile("dlc001Data").string()
                                    : "dlc001Data in " + prefsFile().string();
        EXPECT_TRUE(world.log().Contains("Damaged save member (" + expansion +
                                         "): \"lastSpawn\" should be an object but is a list"))
            << world.log().Dump();
        // The result is not checked, because the point is the log: once progress is saved, the
        // expansion's entry must have been reported as kept, under the same name as in the load's
        // message.
        manager().SaveGameData();
        EXPECT_TRUE(
            world.log().Contains("The stored " + expansion + " could not be read; its text is kept as "))
            << world.log().Dump();
    }
}

}  // namespace
}  // namespace game
