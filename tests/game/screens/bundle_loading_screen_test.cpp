// The cached-bundle screen: its descriptor from the preferences or the web API, its download and its
// failures; and the asset facade it fills.
#include "game/screens/loading/bundle_loading_screen.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>

#include "content/content_files.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/platform/gzip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/player_prefs.hpp"
#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/assets/olvex2_asset_bundle_manager.hpp"
#include "game/services/http_client.hpp"
#include "tests/support/local_server.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::PlayerPrefs;

// Puts the three descriptor preferences into a known state. A null argument deletes its key, so a
// case can test a missing preference and nothing is left over from the case before.
void Prefs(const char* version, const char* url, const char* crc) {
    for (auto [key, value] :
         {std::pair{BundleLoadingScreen::kVersionKey, version}, std::pair{BundleLoadingScreen::kUrlKey, url},
          std::pair{BundleLoadingScreen::kCrcKey, crc}}) {
        if (value)
            PlayerPrefs::SetString(key, value);
        else
            PlayerPrefs::DeleteKey(key);
    }
}

// Only plain decimal digits that fit 32 bits count as a CRC, so signs, spaces and letters give no
// descriptor. 4294967295 is the largest value accepted and 4294967296 is one too many. An older or
// missing version also rejects the descriptor, however good its CRC is.
TEST(BundleLoadingScreen, TheCachedDescriptorIsReadStrictly) {
    engine::TestWorld world;
    struct Case {
        const char* version;
        const char* crc;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"1.3.0", "4294967295", 4294967295u},
        {"1.3.0", "0", 0u},
        {"1.3.0", "-1", {}},
        {"1.3.0", "+5", {}},
        {"1.3.0", " 5", {}},
        {"1.3.0", "5 ", {}},
        {"1.3.0", "4294967296", {}},
        {"1.3.0", "abc", {}},
        {"1.3.0", "", {}},
        {"1.3.0", nullptr, {}},
        {"1.2.0", "5", {}},
        {nullptr, "5", {}},
    };
    for (const auto& c : cases) {
        Prefs(c.version, "https://x/dlc-dev/1.3.0/skarrow-bundle", c.crc);
        auto info = BundleLoadingScreen::GetBundleInfo();
        // Asserted rather than expected, because the block below reads c.expected whenever info is
        // set.
        ASSERT_EQ(info.has_value(), c.expected.has_value()) << (c.crc ? c.crc : "missing");
        if (info) {
            EXPECT_EQ(info->crc, *c.expected);
            EXPECT_EQ(info->url, "https://x/dlc-dev/1.3.0/skarrow-bundle");
            // The descriptor read from the preferences leaves its version field unset, though the
            // stored version was compared.
            EXPECT_FALSE(info->version);
        }
    }
    Prefs("1.3.0", "", "5");
    EXPECT_FALSE(BundleLoadingScreen::GetBundleInfo());
    AssetBundleInfo saved;
    saved.url = "https://y/skarrow-bundle";
    // The largest CRC shows that the value is written unsigned. Passed through a signed int it
    // would be stored as -1, which the reader refuses.
    saved.crc = 4294967295u;
    BundleLoadingScreen::SaveBundleInfo(saved);
    EXPECT_EQ(PlayerPrefs::GetString(BundleLoadingScreen::kCrcKey), "4294967295");
    EXPECT_EQ(BundleLoadingScreen::GetBundleInfo()->url, saved.url);
}

// A bundle server and drawing API on loopback: the bundle and its manifest under /dlc-dev/1.3.0/,
// the descriptor under /api/bundle.
struct Served : engine::TestWorld {
    engine::testing::LocalServer local;
    std::string bytes;
    uint32_t crc = 0;
    // The server's handlers run on its own threads while the test reads and changes these two,
    // hence the atomics.
    std::atomic<int> apiCalls{0};
    std::atomic<uint32_t> servedCrc{0};
    BundleLoadingScreen* screen = nullptr;

    // Builds the bundle first, then derives its CRC, hash and size from the same bytes, so that
    // everything served agrees unless a test changes servedCrc. Both addresses are set here,
    // before Start() adds the screen that uses them.
    Served() {
        engine::Bundle b{"skarrow-bundle", {{"texts/hello.txt", engine::BundleEntryKind::Text, "", "hi"}}};
        bytes = engine::WriteBundle(b);
        crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
        servedCrc = crc;
        engine::BundleManifest m{"1.3.0",
                                 {{"skarrow-bundle", engine::Sha256Hex(bytes), bytes.size(), {}, {}}}};
        const std::string manifest = m.Write();
        // The manifest is captured by value because the local string is gone once the constructor
        // returns. The other handlers read members through this.
        local.server.Get("/dlc-dev/1.3.0/Linux", [manifest](const httplib::Request&, httplib::Response& res) {
            res.set_content(manifest, "application/json");
        });
        local.server.Get("/dlc-dev/1.3.0/skarrow-bundle",
                         [this](const httplib::Request&, httplib::Response& res) {
                             res.set_content(bytes, "application/octet-stream");
                         });
        local.server.Get("/api/bundle", [this](const httplib::Request& req, httplib::Response& res) {
            ++apiCalls;
            EXPECT_EQ(req.get_param_value("version"), "1.3.0");
            // The CRC is read on each request, so a test can change the answer between two
            // attempts.
            const std::string body = R"({"url": ")" + bundleUrl() + R"(", "version": "1.3.0", "crc": )" +
                                     std::to_string(servedCrc.load()) + "}";
            // The body is sent as a gzip file, so the client has to unpack it before reading the
            // JSON.
            res.set_content(engine::GzipCompress(body), "application/gzip");
        });
        auto& platform = system<engine::Platform>();
        platform.SetSetting(engine::BundleLoader::kUrlSetting, local.url("/dlc-dev/1.3.0/"));
        platform.SetSetting(HttpClient::kBaseUrlSetting, local.url("/api/"));
        // The downloaded bundle is static and outlives the world. One left by an earlier test
        // would end Run() after its first frame and look like a success.
        Olvex2AssetBundleManager::downloadedAssetBundle.reset();
    }
    ~Served() override { Olvex2AssetBundleManager::downloadedAssetBundle.reset(); }
    // Any error line in the log counts as a failure. The const_cast is there only because log() is
    // not const; the lines are just read.
    bool failed() const {
        for (const auto& line : const_cast<Served*>(this)->log().lines()) {
            if (line.level == engine::LogLevel::Error) return true;
        }
        return false;
    }
    std::string bundleUrl() const { return local.url("/dlc-dev/1.3.0/skarrow-bundle"); }
    void Start() { screen = &CreateObject("Screen").Add<BundleLoadingScreen>(); }
    // Until the screen has a bundle or has failed, with real time for the loopback round trips.
    void Run() {
        // The first 71 frames run without a pause. After that each sleeps at least 1 ms, so a load
        // that neither succeeds nor fails gives up after roughly three seconds or more.
        for (int i = 0; i < 3000; ++i) {
            StepFrame();
            if (Olvex2AssetBundleManager::downloadedAssetBundle || failed()) break;
            if (i > 70) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST(BundleLoadingScreen, ValidPreferencesNeedNoRequest) {
    Served w;
    Prefs("1.3.0", w.bundleUrl().c_str(), std::to_string(w.crc).c_str());
    w.Start();
    w.Run();
    ASSERT_TRUE(Olvex2AssetBundleManager::downloadedAssetBundle) << w.log().Dump();
    EXPECT_EQ(Olvex2AssetBundleManager::downloadedAssetBundle->Find("texts/hello.txt")->data, "hi");
    // The download alone would succeed either way; the zero shows that the stored descriptor was
    // used and the API was left alone.
    EXPECT_EQ(w.apiCalls, 0);
}

TEST(BundleLoadingScreen, StalePreferencesAskTheApiAndACrcMismatchDropsThem) {
    Served w;
    w.servedCrc = w.crc + 1;  // the API's descriptor is wrong the first time
    // The CRC of -1 does not parse, so the stored descriptor is ignored even though its version
    // and address are right.
    Prefs("1.3.0", w.bundleUrl().c_str(), "-1");
    w.Start();
    w.Run();
    EXPECT_EQ(w.apiCalls, 1);
    EXPECT_FALSE(Olvex2AssetBundleManager::downloadedAssetBundle);
    EXPECT_TRUE(w.log().Contains("is not the expected")) << w.log().Dump();
    // A descriptor that failed must not stay in the preferences, or the next attempt would read
    // the same wrong CRC and fail without asking the API.
    EXPECT_FALSE(PlayerPrefs::HasKey(BundleLoadingScreen::kUrlKey));
    w.servedCrc = w.crc;
    // Run() stops at any error in the log, so the old one has to be cleared before the second
    // attempt.
    w.log().Clear();
    // The same screen tries again, so a failed load must leave it able to start over.
    w.screen->TryLoad();
    w.Run();
    EXPECT_EQ(w.apiCalls, 2);
    ASSERT_TRUE(Olvex2AssetBundleManager::downloadedAssetBundle) << w.log().Dump();
    // After a good download the API's descriptor is in the preferences, ready for a later start
    // without a request.
    EXPECT_EQ(PlayerPrefs::GetString(BundleLoadingScreen::kCrcKey), std::to_string(w.crc));
}

TEST(BundleLoadingScreen, ADescriptorOutsideTheBundleAddressIsRefused) {
    Served w;
    // Version and CRC are both right here, so the address is the only ground for refusal. It has
    // to lie under the one given in kUrlSetting.
    Prefs("1.3.0", "https://elsewhere.example/skarrow-bundle", std::to_string(w.crc).c_str());
    w.Start();
    w.Run();
    EXPECT_FALSE(Olvex2AssetBundleManager::downloadedAssetBundle);
    EXPECT_TRUE(w.log().Contains("is not under")) << w.log().Dump();
}

// An empty component that only marks the template's root, so finding it proves the template was
// built.
struct Sheet : engine::Component {};

TEST(Olvex2AssetBundleManager, LoadsByPathAndTemplatesWithoutTheirExtension) {
    engine::TestWorld world;
    world.resources().RegisterTemplate("Atlases/Paper", [](engine::SceneObject& root) { root.Add<Sheet>(); });
    // Asked for with .prefab, registered without it: the extension must be removed before the
    // lookup.
    EXPECT_NE(Olvex2AssetBundleManager::LoadComponent<Sheet>(world, "Atlases/Paper.prefab"), nullptr);
    world.resources().Register("Drawing Data/NPC",
                               std::make_shared<engine::TextAsset>(engine::TextAsset{"NPC", "{}"}));
    EXPECT_EQ(Olvex2AssetBundleManager::Load<engine::TextAsset>(world, "Drawing Data/NPC")->text, "{}");
    // A missing asset comes back as null, so callers have to check before they use it.
    EXPECT_EQ(Olvex2AssetBundleManager::Load<engine::TextAsset>(world, "Drawing Data/Missing"), nullptr);
}

}  // namespace
}  // namespace game
