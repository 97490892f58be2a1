// The expansion's content packed into its bundle, and its scenes loaded from a folder, over https,
// from the cache, and again after the cache was damaged.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/content_files.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/scene.hpp"
#include "game/expansion/core_loader.hpp"
#include "tests/engine/platform/temp_folder.hpp"
#include "tests/support/test_world.hpp"

namespace {
namespace fs = std::filesystem;
using engine::BundleLoader;
using engine::LoadSceneMode;
using engine::testing::TempFolder;

// content/expansion/ packed as the build packs it, into `folder` with its manifest.
void Pack(const fs::path& folder) {
    std::string error;
    auto bundle = engine::PackBundleFolder(content::ContentFolder() + "/expansion", "skarrow-bundle", &error);
    ASSERT_TRUE(bundle) << error;
    const std::string bytes = engine::WriteBundle(*bundle, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    // Hash and size are taken from the very bytes written below; the loader's damage check depends
    // on their agreeing.
    engine::BundleManifest manifest{
        "1.3.0", {{"skarrow-bundle", engine::Sha256Hex(bytes), bytes.size(), {}, {"DungeonCore", "Room0"}}}};
    fs::create_directories(folder);
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "skarrow-bundle", bytes));
    // The manifest is stored under the platform's bundle name, the name the loader fetches it by.
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "Linux", manifest.Write()));
}

// A test world on a data folder of the caller's choosing. Two worlds opened one after the other on
// the same folder share the bundle cache, as two runs of the game would.
struct World : engine::TestWorld {
    explicit World(const fs::path& data) {
        content::RegisterComponents(components());
        system<engine::Platform>().SetDataFolder(data);
    }
    // Steps until `op` is done (or a few seconds of frames pass, for a network round trip).
    void Finish(const std::shared_ptr<engine::BundleOperation>& op) {
        // Frames alone could run out before a network reply comes, so each unfinished one also
        // waits a millisecond. After 2000 frames it gives up, and the operation may still be
        // unfinished.
        for (int i = 0; i < 2000 && !op->isDone(); ++i) {
            StepFrame();
            if (!op->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Lets the new scene's objects start and any that remove themselves go before the caller
        // counts them.
        StepFrames(2);
    }
    std::string LoadRoomOverCore(const std::string& base) {
        auto& loader = BundleLoader::Of(*this);
        std::string error;
        EXPECT_TRUE(loader.SetBaseAddress(base, &error)) << error;
        // Single clears the scenes before it, and the room is then added on top, so the core has
        // to come first. The first error is returned and ends the sequence; an empty string means
        // that both scenes loaded.
        auto core = loader.LoadSceneAsync("skarrow-bundle", "DungeonCore", LoadSceneMode::Single);
        Finish(core);
        if (!core->error().empty()) return core->error();
        auto room = loader.LoadSceneAsync("skarrow-bundle", "Room0", LoadSceneMode::Additive);
        Finish(room);
        return room->error();
    }
};

TEST(ExpansionBundle, RoomLoadsOverTheCoreFromAFolderThenFromTheCache) {
    TempFolder temp;
    Pack(temp / "server");
    {
        World world(temp / "data");
        EXPECT_EQ(world.LoadRoomOverCore((temp / "server").string()), "");
        EXPECT_TRUE(world.scenes().GetSceneByName("DungeonCore"));
        EXPECT_TRUE(world.scenes().GetSceneByName("Room0"));
        // The room's own core loader saw the one the core brought, and went.
        EXPECT_EQ(world.FindObjectsOfType<game::CoreLoader>().size(), 1u);
        // Two scenes came out of one bundle, so it was fetched once; fetching the manifest is not
        // counted.
        EXPECT_EQ(BundleLoader::Of(world).fetchCount(), 1);
    }
    // Only the manifest is served now: the bundle comes from the cache.
    fs::create_directories(temp / "manifest-only");
    fs::copy_file(temp / "server" / "Linux", temp / "manifest-only" / "Linux");
    {
        World world(temp / "data");
        // This folder has no bundle file, so success here can only come from the cache.
        EXPECT_EQ(world.LoadRoomOverCore((temp / "manifest-only").string()), "");
        EXPECT_TRUE(world.scenes().GetSceneByName("Room0"));
        EXPECT_EQ(BundleLoader::Of(world).fetchCount(), 0);
    }
    // A damaged cache file is not used: it is fetched again.
    for (const auto& e : fs::directory_iterator(temp / "data" / BundleLoader::kCacheFolder)) {
        // The names stay and only the contents change, so the loader still finds a file for the
        // bundle and must reject it by what it holds.
        std::ofstream(e.path(), std::ios::binary | std::ios::trunc) << "broken";
    }
    {
        World world(temp / "data");
        // The damaged file is refused and there is no bundle here to replace it, so the message
        // starts with the read failure.
        EXPECT_EQ(world.LoadRoomOverCore((temp / "manifest-only").string()).find("cannot read"), 0u);
        // The same loader recovers once the address has the bundle; the earlier failure does not
        // stick.
        EXPECT_EQ(world.LoadRoomOverCore((temp / "server").string()), "");
        // The failed attempt is not counted, only the fetch that brought the bundle.
        EXPECT_EQ(BundleLoader::Of(world).fetchCount(), 1);
        EXPECT_TRUE(world.log().Contains("is damaged"));
    }
}

TEST(ExpansionBundle, TheCacheKeepsOnlyWhatTheManifestNames) {
    TempFolder temp;
    Pack(temp / "server");
    const fs::path cache = temp / "data" / BundleLoader::kCacheFolder;
    fs::create_directories(cache);
    // Shaped like a cached bundle, 64 hex digits as in a SHA-256 and the .bundle extension, but
    // not a hash the manifest lists. The text file beside it lacks that shape and must survive the
    // clearing.
    const fs::path stale = cache / (std::string(64, 'a') + ".bundle");
    const fs::path other = cache / "notes.txt";
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before the loader sees them.
    std::ofstream(stale) << "old";
    std::ofstream(other) << "not ours";
    World world(temp / "data");
    EXPECT_EQ(world.LoadRoomOverCore((temp / "server").string()), "");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(other));
    int bundles = 0;
    for (const auto& e : fs::directory_iterator(cache)) bundles += e.path().extension() == ".bundle";
    EXPECT_EQ(bundles, 1);
}

TEST(ExpansionBundle, NothingLoadsFromAnEmptyFolderOrAPlainRemoteAddress) {
    TempFolder temp;
    fs::create_directories(temp / "empty");
    World world(temp / "data");
    auto& loader = BundleLoader::Of(world);
    // Started before there is an address; the one set on the next line, before any frame is
    // stepped, is still the one it uses.
    auto init = loader.Initialize();
    loader.SetBaseAddress((temp / "empty").string());
    world.Finish(init);
    std::string error;
    EXPECT_FALSE(loader.GetLoadedBundle("Linux", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_FALSE(loader.SetBaseAddress("http://example.com/dlc-dev/1.3.0/", &error));
    // A refused address still gives back an operation to wait on, and the reason arrives as its
    // error.
    auto op = loader.LoadSceneAsync("skarrow-bundle", "DungeonCore");
    world.Finish(op);
    EXPECT_NE(op->error().find("plain http from this machine only"), std::string::npos) << op->error();
    EXPECT_FALSE(world.scenes().IsRegistered("DungeonCore"));
}

TEST(ExpansionBundle, OverHttpsWithATrustedCertificateOnly) {
    TempFolder temp;
    Pack(temp / "server");
    const std::string cert = (temp / "cert.pem").string(), key = (temp / "key.pem").string();
    // The certificate signs itself, so it can serve as its own authority below. The address goes
    // in as an IP alternative name, which is what a client checks when it connects by number.
    // Without a working openssl command the test stops here.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                           key + "' -out '" + cert + "' >/dev/null 2>&1")
                              .c_str()),
              0);
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    ASSERT_TRUE(server.set_mount_point("/dlc-dev/1.3.0", (temp / "server").string()));
    // The system picks a free port, so binding comes before the thread starts and before the
    // address is put together.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "https://127.0.0.1:" + std::to_string(port) + "/dlc-dev/1.3.0/";
    {
        // Each world gets its own data folder, so the trusting one cannot be answered from an
        // earlier cache.
        World world(temp / "untrusting");
        EXPECT_NE(world.LoadRoomOverCore(base).find("Tls"), std::string::npos) << "untrusted is refused";
        EXPECT_FALSE(world.scenes().GetSceneByName("DungeonCore"));
    }
    {
        World world(temp / "trusting");
        // Set before the first load, since that is when the connection is made and the certificate
        // judged.
        world.system<engine::Platform>().SetSetting(BundleLoader::kCaFileSetting, cert);
        EXPECT_EQ(world.LoadRoomOverCore(base), "");
        EXPECT_TRUE(world.scenes().GetSceneByName("Room0"));
    }
    // The listening call returns only after the stop, so joining first would wait forever.
    server.stop();
    thread.join();
}

}  // namespace
