#pragma once
// BundleLoader: content bundles fetched from a base address (a folder, https with the peer verified,
// or plain http to this machine's loopback only), kept in the data folder's bundle-cache/ by their
// manifest digest, and mounted into the world: their scenes become loadable by name, their
// templates, pictures, sounds and texts resources by path. Nothing a bundle holds runs.
//
// Every operation reports done and progress; a failed one leaves its error text under the bundle's
// name, and a new Initialize or load after it tries the download again.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device_info.hpp"
#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/system.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class HttpOperation;
class World;

class BundleOperation final : public AsyncOperation {
public:
    bool isDone() const override { return _done; }
    float progress() const override { return _progress; }
    // Empty unless the operation failed.
    const std::string& error() const { return _error; }
    // The bundle a download gave (DownloadBundle only), or null.
    std::shared_ptr<const Bundle> bundle() const { return _bundle; }

private:
    friend class BundleLoader;
    enum class Kind { Initialize, LoadScene, Download };
    Kind _kind = Kind::Initialize;
    bool _done = false;
    float _progress = 0;
    std::string _error;
    std::shared_ptr<const Bundle> _bundle;
    // A scene load: the bundles still to fetch (dependencies first), then the scene.
    std::string _bundleName, _sceneName;
    LoadSceneMode _mode = LoadSceneMode::Single;
    std::vector<std::string> _pending;
    size_t _total = 0;
    std::shared_ptr<SceneLoadOperation> _sceneOp;
    // A download by address.
    std::string _url;
    uint32_t _crc = 0;
    // The fetch in flight.
    std::shared_ptr<HttpOperation> _http;
    std::string _fetching;  // the bundle (or manifest) name being fetched
};

class BundleLoader final : public System {
public:
    static constexpr const char* kUrlSetting = "bundles.url";
    static constexpr const char* kCacheFolder = "bundle-cache";
    // Certificates to verify a bundle server of one's own by, instead of the system's.
    static constexpr const char* kCaFileSetting = "bundles.caFile";

    explicit BundleLoader(World& world);
    ~BundleLoader() override;
    static BundleLoader& Of(World& world);

    // The program's own folder + "dlc-dev/1.3.0/", where the build puts the expansion's bundles.
    static std::string DefaultBaseAddress();
    // The setting "bundles.url", else the default above.
    static std::string ConfiguredBaseAddress();
    // A folder, "https://...", or "http://" to 127.0.0.1, localhost or [::1]; false (and `error`) for
    // anything else, which leaves the address unset.
    bool SetBaseAddress(std::string address, std::string* error = nullptr);
    const std::string& baseAddress() const { return _base; }
    // The manifest's name: the running platform's ("Linux", "Android", ...).
    static std::string PlatformBundleName();
    static std::string PlatformBundleName(RuntimePlatform platform);

    // Fetches and checks the manifest, then prunes the cache to the bundles it names.
    std::shared_ptr<BundleOperation> Initialize();
    const BundleManifest* manifest() const { return _manifest ? &*_manifest : nullptr; }
    // A mounted bundle (or null), and the error text of its last download (empty when none).
    std::shared_ptr<const Bundle> GetLoadedBundle(std::string_view name, std::string* error = nullptr) const;
    // Fetches `bundle` and the bundles it needs (through the cache; the manifest first when none is
    // loaded), mounts them, then loads `scene` from them asynchronously.
    std::shared_ptr<BundleOperation> LoadSceneAsync(std::string bundle, std::string scene,
                                                    LoadSceneMode mode = LoadSceneMode::Single);
    // The bundle at `url`, which must lie under the base address and be named in the manifest: checked
    // by the manifest's digest and, against corruption, by the CRC-32 of its file. `cacheVersion` is
    // kept for callers that track it; the cache itself is keyed by digest.
    std::shared_ptr<BundleOperation> DownloadBundle(std::string url, int cacheVersion, uint32_t crc);

    std::filesystem::path cacheFolder() const;
    // How many bundle files were fetched from the base address (not the cache) so far.
    int fetchCount() const { return _fetches; }

    void OnInput() override;

private:
    void Advance(BundleOperation& op);
    void AdvanceInitialize(BundleOperation& op);
    void AdvanceLoad(BundleOperation& op);
    void AdvanceDownload(BundleOperation& op);
    // Starts or polls the fetch of `name` from the base address; true when the bytes are in `out`.
    bool Fetch(BundleOperation& op, const std::string& name, std::string& out);
    // The bundle from the cache or, once fetched, from `bytes`; null and `error` on a failure.
    std::shared_ptr<const Bundle> FromCache(const BundleManifestEntry& entry);
    std::shared_ptr<const Bundle> Accept(const BundleManifestEntry& entry, const std::string& bytes,
                                         std::string& error);
    void Mount(const std::shared_ptr<const Bundle>& bundle);
    void Finish(BundleOperation& op, std::string error, const std::string& name);
    void PruneCache();
    bool IsFolder() const;

    World& _world;
    std::string _base;
    std::string _baseError;  // why the address last set was refused
    std::optional<BundleManifest> _manifest;
    std::map<std::string, std::shared_ptr<const Bundle>, std::less<>> _loaded;
    std::map<std::string, std::string, std::less<>> _errors;
    std::set<std::string, std::less<>> _bundleScenes;
    std::vector<std::shared_ptr<BundleOperation>> _ops;
    int _fetches = 0;
};

}  // namespace engine
