/*
 * Checks how FileService picks a variant for the platform, and how the preference-backed and the
 * Android one-file-per-key bodies store, read and delete text. The fixture gives each test a
 * temporary data folder and a cleared singleton. Tests set the device platform first and call
 * instance() afterwards, since the first call fixes the variant until ResetForTests. Many checks
 * go around the service and look at the disk or a second store, to prove that the text really
 * arrived there.
 */
#include "game/core/saving/file_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/recording_fakes.hpp"
#include "game/core/saving/android_file_service.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

class FileServiceTest : public ::testing::Test {
protected:
    engine::TestWorld world;
    engine::Platform& platform = engine::Platform::current();

    // The folder is switched before the reset, so the next instance() starts on the new folder.
    FileServiceTest() {
        platform.UseTemporaryDataFolder();
        FileService::ResetForTests();
    }
    // Keeps the next test from inheriting an instance chosen for this test's platform and folder.
    ~FileServiceTest() override { FileService::ResetForTests(); }

    // Works because Read runs its callback before returning; the lambda refers to a local that is
    // gone afterwards. The starting text shows up in a failure if the callback never ran, which an
    // empty result could not reveal.
    static std::string ReadKey(FileService& service, const std::string& key) {
        std::string got = "<not called>";
        service.Read(key, [&](const std::string& text) { got = text; });
        return got;
    }
    fs::path folder() const { return platform.files().dataFolder() / AndroidFileService::kBundleIdentifier; }
};

TEST_F(FileServiceTest, TheVariantFollowsThePlatformTheBuildRunsAs) {
    using engine::RuntimePlatform;
    struct Row {
        RuntimePlatform platform;
        // A reference, because std::type_info cannot be copied.
        const std::type_info& variant;
    };
    const Row rows[] = {
        {RuntimePlatform::Android, typeid(AndroidFileService)},
        {RuntimePlatform::IPhone, typeid(iOSFileService)},
        {RuntimePlatform::WindowsStoreX86, typeid(WindowsFileService)},
        {RuntimePlatform::WindowsStoreX64, typeid(WindowsFileService)},
        {RuntimePlatform::WindowsStoreARM, typeid(WindowsFileService)},
        {RuntimePlatform::WindowsPhone, typeid(WindowsFileService)},
        {RuntimePlatform::WindowsDesktop, typeid(SteamFileService)},
        {RuntimePlatform::LinuxDesktop, typeid(FileService)},
    };
    for (const Row& r : rows) {
        auto service = FileService::Create(r.platform);
        const FileService& s = *service;
        // Applied to a reference to a polymorphic object, typeid gives the type of the actual
        // object. An exact match also catches a derived service on LinuxDesktop, where the plain
        // base is expected and a cast to the base would succeed for every row.
        EXPECT_EQ(typeid(s), r.variant) << engine::RuntimePlatformName(r.platform);
    }
    // Chosen once: changing the platform later does not replace the instance.
    platform.device.platform = RuntimePlatform::Android;
    FileService& first = FileService::instance();
    platform.device.platform = RuntimePlatform::LinuxDesktop;
    EXPECT_EQ(&FileService::instance(), &first);
    EXPECT_EQ(typeid(first), typeid(AndroidFileService));
}

TEST_F(FileServiceTest, PreferenceBodyRoundTripsAndFlushesEachWrite) {
    FileService& service = FileService::instance();
    EXPECT_EQ(ReadKey(service, "saveData"), "");
    service.Write("saveData", "{\"lastLevel\":3}");
    EXPECT_EQ(ReadKey(service, "saveData"), "{\"lastLevel\":3}");
    // The write reached the device: a store opened afresh on the same file sees it.
    engine::PreferenceStore reopened(platform.preferences().file());
    EXPECT_EQ(reopened.GetString("saveData"), "{\"lastLevel\":3}");

    service.Delete("saveData");
    EXPECT_EQ(ReadKey(service, "saveData"), "");
    service.Delete("neverWritten");  // no error

    // Replaces the platform's link opener with a recording one, so no browser is started.
    engine::FakePlatform fakes(world);
    // The opener's own answer comes back, so a caller can fall back to another link.
    EXPECT_TRUE(service.OpenUrl("https://example.org/gallery"));
    fakes.urls.result = false;  // the platform refuses the link
    EXPECT_FALSE(service.OpenUrl("fb://profile/1"));
    // The refused link is listed too: it was passed on to the opener, and the false came from
    // there.
    EXPECT_EQ(fakes.urls.opened, (std::vector<std::string>{"https://example.org/gallery", "fb://profile/1"}));
}

TEST_F(FileServiceTest, AndroidBodyKeepsOneFilePerKeyInItsOwnFolder) {
    // Without this, finding the folder after instance() would not prove that the service made it.
    ASSERT_FALSE(fs::exists(folder()));
    // Must come before the first instance() call, or the preference-backed variant would be picked
    // and kept.
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService& service = FileService::instance();
    EXPECT_TRUE(fs::is_directory(folder()));  // made on first start
    EXPECT_EQ(ReadKey(service, "saveData"), "");

    service.Write("saveData", "{\"a\":1}");
    service.Write("drawingSaveData", "{\"stickmen\":{}}");
    service.Write("dlc001Data", "{}");
    // A second write to the same key has to replace the file, so four writes leave three names.
    service.Write("saveData", "{\"a\":2}");
    std::set<std::string> names;
    for (auto& entry : fs::directory_iterator(folder())) names.insert(entry.path().filename().string());
    // Comparing the whole set also fails on a leftover temporary file. A set is used because
    // directory iteration has no fixed order.
    EXPECT_EQ(names, (std::set<std::string>{"saveData", "drawingSaveData", "dlc001Data"}));
    EXPECT_EQ(*engine::ReadWholeFile(folder() / "saveData"), "{\"a\":2}");
    EXPECT_EQ(ReadKey(service, "drawingSaveData"), "{\"stickmen\":{}}");
    // Nothing went to the preference store.
    EXPECT_FALSE(platform.preferences().HasKey("saveData"));

    world.log().Clear();
    service.Delete("neverWritten");
    // Deleting a missing key is a normal case and leaves no line in the log.
    EXPECT_TRUE(world.log().lines().empty());
    service.Delete("dlc001Data");
    EXPECT_FALSE(fs::exists(folder() / "dlc001Data"));
    EXPECT_EQ(ReadKey(service, "dlc001Data"), "");

    // The folder removed behind the game's back comes back with the next write.
    fs::remove_all(folder());
    service.Write("saveData", "{\"a\":3}");
    EXPECT_EQ(*engine::ReadWholeFile(folder() / "saveData"), "{\"a\":3}");
}

TEST_F(FileServiceTest, AndroidBodyRefusesKeysThatLeaveItsFolder) {
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService& service = FileService::instance();
    // Each key would name something other than a plain file directly in the folder: a parent, a
    // subfolder, or, where the backslash separates paths, a nested file.
    for (const char* key : {"../escaped", "a/b", "..", "", "x\\y"}) {
        SCOPED_TRACE(key);
        world.log().Clear();
        service.Write(key, "text");
        EXPECT_TRUE(world.log().Contains("Refused unsafe file key"));
        // A refused read still runs the callback, so a caller waiting for text gets an answer.
        EXPECT_EQ(ReadKey(service, key), "");
        service.Delete(key);
    }
    // Where "../escaped" would land: the saves folder lies directly under the data folder, so one
    // step up is the data folder itself. Likewise "a/b" would need a folder "a" inside the saves
    // folder.
    EXPECT_FALSE(fs::exists(platform.files().dataFolder() / "escaped"));
    EXPECT_FALSE(fs::exists(folder() / "a"));
}

TEST_F(FileServiceTest, AndroidSaveKilledBetweenWriteAndRenameKeepsTheOldText) {
    platform.device.platform = engine::RuntimePlatform::Android;
    FileService::instance().Write("saveData", "{\"old\":true}");
    // The process dies after writing the new text to its temporary file, before the rename.
    ASSERT_FALSE(
        engine::WriteFileAtomically(folder() / "saveData", "{\"new\":tr", engine::WriteStep::Rename));
    // Adds the yes or no of IsTemporaryName as 1 or 0 for each entry in the saves folder.
    auto temporaries = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder())) n += engine::IsTemporaryName(entry.path());
        return n;
    };
    // Confirms that the interrupted write left its file behind; otherwise the clean-up below would
    // have nothing to prove.
    ASSERT_EQ(temporaries(), 1);

    // The next start removes what the killed run left, reads the old text whole, and its first save
    // replaces it whole.
    EXPECT_EQ(FileService::RemoveStaleTemporaries(platform.files().dataFolder()), 1);
    EXPECT_EQ(temporaries(), 0);
    // Dropping the instance stands in for a process restart: the next instance() has just the disk
    // to go on.
    FileService::ResetForTests();
    FileService& restarted = FileService::instance();
    EXPECT_EQ(ReadKey(restarted, "saveData"), "{\"old\":true}");
    restarted.Write("saveData", "{\"new\":true}");
    EXPECT_EQ(ReadKey(restarted, "saveData"), "{\"new\":true}");
}

}  // namespace
}  // namespace game
