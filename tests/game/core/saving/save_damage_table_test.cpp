// Damaged data folders, one row each: the text before, what the game loads from it, what it keeps
// aside, what it logs and what it tells the player on screen. Nothing the player made may go without
// a word: every value the game keeps other than stored is logged, its text kept, and the player told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/preference_store.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/saving/android_file_service.hpp"
#include "tests/game/core/saving/save_game_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

void WriteRaw(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadRaw(const fs::path& file) { return engine::ReadWholeFile(file).value_or(std::string()); }

class SaveDamageTableTest : public SaveGameFixture {
protected:
    fs::path data() const { return platform.files().dataFolder(); }
    fs::path saves() const { return data() / AndroidFileService::kBundleIdentifier; }
    fs::path prefsFile() const { return data() / engine::Platform::kPreferencesFile; }

    // A preference file as another program (or another version) left it.
    void WritePrefs(const std::string& key, const std::string& text) {
        engine::PreferenceStore store(prefsFile());
        store.SetString(key, text);
        ASSERT_TRUE(store.Save());
    }

    // The stickman record with the given member text in place of the slots.
    static std::string Stickmen(const std::string& slots) { return "{\"stickmen\":{" + slots + "}}"; }
    static std::string Named(const std::string& name) {
        return "{\"type\":0,\"name\":\"" + name +
               "\",\"lines\":[],\"lastModified\":\"2024-05-06T07:08:09.000Z\"}";
    }
};

struct Row {
    const char* name;
    engine::RuntimePlatform runsAs;
    std::string key;     // the entry damaged
    std::string before;  // its text as stored
    std::function<void(SaveGameManager&)> loads;
    std::optional<std::string> keptAside;  // the text kept as "<key>.damaged", when one must be
    std::string logged;                    // a line the start and first save log
    std::optional<SaveNotice> told;        // what the player is told
    bool saves = true;                     // whether the progress is saved over it
    // Where the folder is not just the entry's text: how it is laid out, and what must hold after the
    // first saves.
    std::function<void()> arrange = {};
    std::function<void()> after = {};
};

TEST_F(SaveDamageTableTest, EachDamageIsLoggedKeptAsideAndTold) {
    using engine::RuntimePlatform;
    const std::string drawingKey = "drawingSaveData";
    const std::string progressKey = "saveData";
    const std::string expansionKey = "dlc001Data";
    const fs::path outside = data().parent_path() / (data().filename().string() + "-elsewhere");
    const std::string newerPrefs = "{\"format\":2,\"ints\":{},\"floats\":{},\"strings\":{\"saveData\":" +
                                   nlohmann::json("{\"lastLevel\":5}").dump() +
                                   "},\"cloud\":{\"token\":\"kept\"}}";
    auto stickmanNamed = [](const char* name) {
        return [name](SaveGameManager& m) {
            ASSERT_TRUE(m.stickmen());
            ASSERT_EQ(m.stickmen()->size(), 1u);
            EXPECT_EQ(m.stickmen()->TryGet(0)->name, std::optional<std::string>(name));
        };
    };
    const Row rows[] = {
        {"a float past the range of a number", RuntimePlatform::LinuxDesktop, progressKey,
         "{\"musicVolume\":1.0e400,\"lastLevel\":4}",
         [](SaveGameManager& m) {
             EXPECT_EQ(m.saveData.musicVolume, 0.0f);
             EXPECT_EQ(m.saveData.lastLevel, 4);
         },
         "{\"musicVolume\":1.0e400,\"lastLevel\":4}",
         "\"musicVolume\" holds 1.0e400, past the range of a number: read as 0",
         SaveNotice::DamagedKeptAside},
        {"an integer written with an exponent", RuntimePlatform::Android, progressKey,
         "{\"timesOpened\":1e400,\"lastLevel\":4}",
         [](SaveGameManager& m) { EXPECT_EQ(m.saveData.timesOpened, 1); },
         "{\"timesOpened\":1e400,\"lastLevel\":4}",
         "\"timesOpened\" holds 1e400, which is no 64-bit integer: read as 0", SaveNotice::DamagedKeptAside},
        {"an integer past 64 bits", RuntimePlatform::LinuxDesktop, progressKey,
         "{\"timesOpened\":99999999999999999999}",
         [](SaveGameManager& m) { EXPECT_EQ(m.saveData.timesOpened, 1); },
         "{\"timesOpened\":99999999999999999999}",
         "\"timesOpened\" holds 99999999999999999999, which is no 64-bit", SaveNotice::DamagedKeptAside},
        {"an integer past its field", RuntimePlatform::LinuxDesktop, progressKey,
         "{\"selectedStickman\":70000}",
         [](SaveGameManager& m) { EXPECT_EQ(m.saveData.selectedStickman, 4464); },
         "{\"selectedStickman\":70000}",
         "\"selectedStickman\" holds 70000, past the range of a 16-bit integer: read as its low bits, 4464",
         SaveNotice::DamagedKeptAside},
        {"one slot under two names", RuntimePlatform::Android, drawingKey,
         Stickmen("\"0\":" + Named("Ada") + ",\"+0\":" + Named("Bea")), stickmanNamed("Bea"),
         Stickmen("\"0\":" + Named("Ada") + ",\"+0\":" + Named("Bea")),
         "\"stickmen\" names slot 0 twice (the second time as \"+0\"): the later drawing is kept",
         SaveNotice::DamagedKeptAside},
        {"one slot named twice alike", RuntimePlatform::LinuxDesktop, drawingKey,
         Stickmen("\"0\":" + Named("Ada") + ",\"0\":" + Named("Bea")), stickmanNamed("Bea"),
         Stickmen("\"0\":" + Named("Ada") + ",\"0\":" + Named("Bea")), "\"stickmen\" names slot 0 twice",
         SaveNotice::DamagedKeptAside},
        {"a name that is not UTF-8", RuntimePlatform::Android, drawingKey,
         Stickmen("\"0\":" + Named("Ad\xff")), stickmanNamed("Ad\xEF\xBF\xBD"),
         Stickmen("\"0\":" + Named("Ad\xff")),
         "\"name\" holds bytes that are not UTF-8 or a lone surrogate escape: read with U+FFFD in their "
         "place",
         SaveNotice::DamagedKeptAside},
        {"a lone surrogate in a name", RuntimePlatform::LinuxDesktop, drawingKey,
         Stickmen("\"0\":" + Named("Ad\\udc00")), stickmanNamed("Ad\xEF\xBF\xBD"),
         Stickmen("\"0\":" + Named("Ad\\udc00")),
         "\"name\" holds bytes that are not UTF-8 or a lone surrogate", SaveNotice::DamagedKeptAside},
        {"a zero-byte save file", RuntimePlatform::Android, progressKey, "",
         [](SaveGameManager& m) { EXPECT_EQ(m.saveData.lastLevel, 1); }, "",
         "is empty; starting from a fresh record", SaveNotice::DamagedKeptAside},
        {"an empty preference entry", RuntimePlatform::LinuxDesktop, drawingKey, "",
         [](SaveGameManager& m) { EXPECT_TRUE(m.stickmen() && m.stickmen()->empty()); }, "",
         "drawingSaveData in " /* the entry named with its file */, SaveNotice::DamagedKeptAside},
        {"a truncated progress entry", RuntimePlatform::Android, progressKey,
         "{\"lastLevel\":4,\"collectedPencils\":[1,",
         [](SaveGameManager& m) { EXPECT_EQ(m.saveData.lastLevel, 1); },
         "{\"lastLevel\":4,\"collectedPencils\":[1,", "Error parsing json: ", SaveNotice::DamagedKeptAside},
        {"a truncated expansion entry", RuntimePlatform::LinuxDesktop, expansionKey,
         "{\"lastRoom\":\"Room3\",\"lastH", [](SaveGameManager& m) { EXPECT_FALSE(m.skarrowData.lastRoom); },
         "{\"lastRoom\":\"Room3\",\"lastH", "Error parsing json: unterminated string",
         SaveNotice::DamagedKeptAside},
        {"a save linked to a file inside the folder", RuntimePlatform::Android, progressKey,
         "{\"lastLevel\":6}", [](SaveGameManager& m) { EXPECT_EQ(m.saveData.lastLevel, 6); }, std::nullopt,
         "", std::nullopt, true,
         [&] {
             WriteRaw(data() / "kept" / "saveData", "{\"lastLevel\":6}");
             fs::create_directories(saves());
             fs::create_symlink(data() / "kept" / "saveData", saves() / "saveData");
         },
         [&] {
             EXPECT_TRUE(fs::is_symlink(saves() / "saveData"));
             EXPECT_EQ(ReadRaw(data() / "kept" / "saveData"),
                       JsonConvert::SerializeObject(manager().saveData));
         }},
        {"a save linked to a file outside the folder", RuntimePlatform::Android, progressKey,
         "{\"lastLevel\":6}", [](SaveGameManager& m) { EXPECT_EQ(m.saveData.lastLevel, 6); }, std::nullopt,
         "is a link to " + outside.string() + "/saveData, outside ", SaveNotice::SaveFailed, false,
         [&] {
             WriteRaw(outside / "saveData", "{\"lastLevel\":6}");
             fs::create_directories(saves());
             fs::create_symlink(outside / "saveData", saves() / "saveData");
         },
         [&] {
             EXPECT_TRUE(fs::is_symlink(saves() / "saveData"));
             EXPECT_EQ(ReadRaw(outside / "saveData"), "{\"lastLevel\":6}");
         }},
        {"a preference file of a newer format", RuntimePlatform::LinuxDesktop, progressKey,
         "{\"lastLevel\":5}", [](SaveGameManager& m) { EXPECT_EQ(m.saveData.lastLevel, 5); }, std::nullopt,
         "were written by a newer version of the game (format 2)", SaveNotice::SaveFailed, false,
         [&] { WriteRaw(prefsFile(), newerPrefs); }, [&] { EXPECT_EQ(ReadRaw(prefsFile()), newerPrefs); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(outside);
        fs::create_directories(outside);
        platform.UseTemporaryDataFolder();
        platform.device.platform = row.runsAs;
        FileService::ResetForTests();
        const bool android = row.runsAs == RuntimePlatform::Android;
        if (row.arrange) {
            row.arrange();
        } else if (android) {
            WriteRaw(saves() / row.key, row.before);
        } else {
            WritePrefs(row.key, row.before);
        }
        // A new start of the game on that folder, and its first saves.
        platform.SetDataFolder(data());
        FileService::ResetForTests();
        world.log().Clear();
        SaveGameManager& m = Restart();
        row.loads(m);
        EXPECT_EQ(m.SaveGameData(), row.saves) << world.log().Dump();
        EXPECT_EQ(m.SaveDrawingData(), row.saves || android) << world.log().Dump();

        if (row.logged.empty()) {
            EXPECT_FALSE(world.log().Contains("Could not")) << world.log().Dump();
        } else {
            EXPECT_TRUE(world.log().Contains(row.logged)) << world.log().Dump();
        }
        if (row.keptAside) {
            EXPECT_TRUE(world.log().Contains("its text is kept as ")) << world.log().Dump();
            if (android) {
                ASSERT_TRUE(fs::exists(saves() / (row.key + ".damaged")));
                EXPECT_EQ(ReadRaw(saves() / (row.key + ".damaged")), *row.keptAside);
            } else {
                EXPECT_TRUE(FileService::instance().Exists(row.key + ".damaged"));
                EXPECT_EQ(Stored(row.key + ".damaged"), *row.keptAside);
            }
        }
        std::vector<SaveNotice> told = m.TakeNotices();
        EXPECT_EQ(told, row.told ? std::vector<SaveNotice>{*row.told} : std::vector<SaveNotice>{});
        if (row.after) {
            row.after();
            continue;
        }
        // The game's own text, not the damaged one, now stands under the key, and reads back whole.
        world.log().Clear();
        Restart();
        EXPECT_FALSE(world.log().Contains("Damaged save member")) << world.log().Dump();
        EXPECT_FALSE(world.log().Contains("Error parsing json")) << world.log().Dump();
    }
    fs::remove_all(outside);
}

// The clean-up at start removes the temporary files of the game's own files, where it writes them,
// and nothing else: not a file of the player's that looks alike, not one in another folder, not a
// link nor what it leads to.
TEST_F(SaveDamageTableTest, TheCleanUpRemovesOnlyTheGamesOwnTemporaryFiles) {
    const fs::path outside = data().parent_path() / (data().filename().string() + "-outside");
    fs::create_directories(outside);
    const std::vector<fs::path> ours = {
        data() / "prefs.json.tmp.4242.1", data() / "saveData.damaged.tmp.4242.2",
        data() / "dlc001Data.damaged-3.tmp.4242.3", saves() / "drawingSaveData.tmp.4242.4",
        saves() / "saveData.damaged-2.tmp.1.5"};
    const std::vector<fs::path> theirs = {
        data() / "Documents" / "thesis.odt.tmp.4242.1",
        data() / "notes.txt.tmp.4242.1",
        data() / "Documents" / "prefs.json.tmp.4242.6",  // our name, not our place
        data() / "saveData.damaged-0.tmp.1.1",
        data() / "saveDataX.tmp.1.1",
        saves() / "prefs.json.tmp.1.1",
        saves() / "photo.png.tmp.1.1",
        outside / "prefs.json.tmp.9.9"};
    for (const fs::path& f : ours) WriteRaw(f, "ours");
    for (const fs::path& f : theirs) WriteRaw(f, "the player's");
    // A link named as ours leads out of the folder; a linked folder holds files named as ours.
    fs::create_symlink(outside / "prefs.json.tmp.9.9", data() / "prefs.json.tmp.4242.7");
    fs::create_directory_symlink(outside, data() / "linked");

    EXPECT_EQ(FileService::RemoveStaleTemporaries(data()), static_cast<int>(ours.size()));
    for (const fs::path& f : ours) EXPECT_FALSE(fs::exists(f)) << f;
    for (const fs::path& f : theirs) EXPECT_EQ(ReadRaw(f), "the player's") << f;
    EXPECT_TRUE(fs::is_symlink(data() / "prefs.json.tmp.4242.7"));
    EXPECT_TRUE(fs::is_symlink(data() / "linked"));

    // Nor does it go through a saves folder that is a link.
    fs::remove_all(saves());
    fs::create_directory_symlink(outside, saves());
    WriteRaw(outside / "saveData.tmp.1.1", "the player's");
    EXPECT_EQ(FileService::RemoveStaleTemporaries(data()), 0);
    EXPECT_EQ(ReadRaw(outside / "saveData.tmp.1.1"), "the player's");
    fs::remove(saves());
    fs::remove_all(outside);
}

// A drawing too large to save is refused alone, when it is made: the drawings before and after it
// save and come back after a restart, and the player is told once.
TEST_F(SaveDamageTableTest, ADrawingTooLargeToSaveIsRefusedAloneAndTheNextOneSaves) {
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService::ResetForTests();
    SaveGameManager& m = Restart();
    m.SaveDrawing(Drawing(DrawingType::Stickman, "Ada"), 0);

    DrawingData huge = Drawing(DrawingType::Stickman, "Huge");
    LineData& line = huge.lines->emplace_back();
    line.points.emplace();
    line.points->reserve(10'000'000);
    for (int i = 0; i < 10'000'000; ++i)
        line.points->push_back({0.1234567f * static_cast<float>(i % 1000), -3.456789f, 0.0f});
    world.log().Clear();
    m.SaveDrawing(huge, 1);
    huge = {};
    EXPECT_TRUE(world.log().Contains("Did not keep the new Stickman drawing \"Huge\": its text of "))
        << world.log().Dump();
    EXPECT_TRUE(
        world.log().Contains("bytes is past the 256 MiB a save may hold; every other drawing still saves"));
    EXPECT_FALSE(m.stickmen()->Contains(1));

    world.log().Clear();
    m.SaveDrawing(Drawing(DrawingType::Friend, "Bob"), 0);
    EXPECT_FALSE(world.log().Contains("Could not save")) << world.log().Dump();
    EXPECT_EQ(m.TakeNotices(), std::vector<SaveNotice>{SaveNotice::DrawingTooLarge});

    SaveGameManager& after = Restart();
    ASSERT_TRUE(after.stickmen() && after.friends());
    EXPECT_EQ(after.stickmen()->size(), 1u);
    ASSERT_EQ(after.friends()->size(), 1u);
    EXPECT_EQ(after.friends()->TryGet(0)->name, std::optional<std::string>("Bob"));
}

// Small alone but not beside the drawings kept already: the new one is refused and the slot keeps
// what it held.
TEST_F(SaveDamageTableTest, ADrawingThatWouldTakeTheRecordPastTheLimitLeavesItsSlotAsItWas) {
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService::ResetForTests();
    SaveGameManager& m = Restart();
    const std::string half(JsonText::kMaxTextBytes / 2 + 1, 'a');
    m.SaveDrawing(Drawing(DrawingType::Sword, "first " + half), 0);
    m.SaveDrawing(Drawing(DrawingType::Sword, "small"), 1);
    world.log().Clear();
    EXPECT_EQ(m.SaveDrawingToFirstAvailable(Drawing(DrawingType::Sword, "second " + half), false), -1);
    m.SaveDrawing(Drawing(DrawingType::Sword, "third " + half), 1);
    EXPECT_EQ(world.log().Count("Did not keep the new Sword drawing \""), 2)
        << world.log().Dump().substr(0, 2000);
    EXPECT_TRUE(world.log().Contains("the drawing record with it, of "));
    ASSERT_EQ(m.swords()->size(), 2u);
    EXPECT_EQ(m.swords()->TryGet(1)->name, std::optional<std::string>("small"));
    EXPECT_EQ(Restart().swords()->size(), 2u);
}

}  // namespace
}  // namespace game
