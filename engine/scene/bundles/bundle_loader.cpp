/*
 * Brings content bundles from a folder or a web server into a running world, a step at a time. The
 * public calls only queue an operation; OnInput then advances each one until it is done, and a
 * step that has to wait for a response returns and is entered again from the top on the next call.
 * The manifest comes first, then each bundle is taken from a cache keyed by SHA-256 or fetched,
 * checked against the manifest, and registered with the world's scenes and resources. Downloads
 * stop short of that and only hand the bundle to their operation. All operations share the
 * manifest, the base address, the mounted bundles and the last error kept per name.
 */
#include "engine/scene/bundles/bundle_loader.hpp"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/object/log.hpp"
#include "engine/object/text.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
namespace fs = std::filesystem;

// The host must end the address or be followed by ':' or '/', so a longer host name that merely
// begins with "localhost" does not pass.
bool IsLoopbackHttp(std::string_view address) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (address.starts_with(host) &&
            (address.size() == host.size() || address[host.size()] == ':' || address[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

// `ok` tells a file that could not be opened from an empty one, as both give an empty string.
std::string ReadBytes(const fs::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::stringstream s;
    if (ok) s << in.rdbuf();
    return s.str();
}

// "levels/Room0.json" -> "Room0"; "templates/Prefabs/Key.json" -> "Prefabs/Key".
std::string ResourcePath(const std::string& entryPath) {
    // Only the first folder and the last extension go: "texts/a.b.txt" gives "a.b".
    std::string rest = entryPath.substr(entryPath.find('/') + 1);
    return rest.substr(0, rest.rfind('.'));
}
}  // namespace

BundleLoader::BundleLoader(World& world) : _world(world) {}
BundleLoader::~BundleLoader() = default;

BundleLoader& BundleLoader::Of(World& world) { return world.system<BundleLoader>(); }

std::string BundleLoader::DefaultBaseAddress() {
    std::error_code ec;
    // The link leads to the running executable; when it cannot be read, the working directory
    // takes its place. Either result has no "://" and so counts as a folder.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path(ec) : exe.parent_path()).string() + "/dlc-dev/1.3.0/";
}

std::string BundleLoader::ConfiguredBaseAddress() {
    return Platform::current().Setting(kUrlSetting, DefaultBaseAddress());
}

std::string BundleLoader::PlatformBundleName() {
    return PlatformBundleName(Platform::current().device.platform);
}

// The result is both the manifest's file name under the base address and the key its errors are
// kept under. Any platform without a case of its own shares "Windows".
std::string BundleLoader::PlatformBundleName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::LinuxDesktop:
            return "Linux";
        default:
            return "Windows";
    }
}

bool BundleLoader::SetBaseAddress(std::string address, std::string* error) {
    // Cleared before any check, so a refused address leaves no base behind, and later fetches
    // report `_baseError` instead of going on with the earlier address.
    _base.clear();
    _baseError.clear();
    if (address.empty()) {
        _baseError = "no bundle address is set";
    } else if (address.starts_with("http://") && !IsLoopbackHttp(address)) {
        _baseError = "bundles are fetched over https, or plain http from this machine only: " + address;
    } else if (address.find("://") != std::string::npos && !address.starts_with("https://") &&
               !address.starts_with("http://")) {
        _baseError = "not a folder or a web address: " + address;
    }
    if (!_baseError.empty()) {
        if (error) *error = _baseError;
        return false;
    }
    // Names are joined on by plain concatenation, so "/srv/dlc" has to become "/srv/dlc/". The
    // slash also keeps AdvanceDownload's prefix test from matching a sibling whose name only
    // starts the same.
    if (address.back() != '/') address += '/';
    _base = std::move(address);
    return true;
}

// An empty base counts as a folder too, so callers settle the address before asking.
bool BundleLoader::IsFolder() const { return _base.find("://") == std::string::npos; }

fs::path BundleLoader::cacheFolder() const {
    return _world.system<Platform>().files().dataFolder() / kCacheFolder;
}

std::shared_ptr<const Bundle> BundleLoader::GetLoadedBundle(std::string_view name, std::string* error) const {
    // Filled in whether or not the bundle is mounted: the last failure noted under this name, or
    // an empty string.
    if (error) {
        auto e = _errors.find(name);
        *error = e == _errors.end() ? std::string() : e->second;
    }
    auto it = _loaded.find(name);
    return it == _loaded.end() ? nullptr : it->second;
}

std::shared_ptr<BundleOperation> BundleLoader::Initialize() {
    auto op = std::make_shared<BundleOperation>();
    op->_kind = BundleOperation::Kind::Initialize;
    // A failure from an earlier attempt would otherwise still be reported after this one succeeds,
    // since Finish does not clear it.
    _errors.erase(PlatformBundleName());
    _ops.push_back(op);
    return op;
}

std::shared_ptr<BundleOperation> BundleLoader::LoadSceneAsync(std::string bundle, std::string scene,
                                                              LoadSceneMode mode) {
    auto op = std::make_shared<BundleOperation>();
    op->_kind = BundleOperation::Kind::LoadScene;
    op->_bundleName = std::move(bundle);
    op->_sceneName = std::move(scene);
    op->_mode = mode;
    // Uses the operation's copy of the name, as `bundle` has been moved from by now.
    _errors.erase(op->_bundleName);
    _ops.push_back(op);
    return op;
}

// The unnamed int plays no part. Nothing is checked yet: a bad address shows up as the operation's
// error after the next OnInput.
std::shared_ptr<BundleOperation> BundleLoader::DownloadBundle(std::string url, int, uint32_t crc) {
    auto op = std::make_shared<BundleOperation>();
    op->_kind = BundleOperation::Kind::Download;
    op->_url = std::move(url);
    op->_crc = crc;
    _ops.push_back(op);
    return op;
}

void BundleLoader::OnInput() {
    // Copied: finishing an operation may start another (a routine resumed later, not here), and
    // operations nobody holds any more still finish, so the cache and the mounts stay whole.
    auto ops = _ops;
    for (auto& op : ops) {
        if (!op->_done) Advance(*op);
    }
    // Only the queue lets go here; a caller's own pointer keeps the finished operation and its
    // result. One queued during the loop is not in the copy and gets its first step on the next
    // call.
    std::erase_if(_ops, [](const auto& op) { return op->_done; });
}

void BundleLoader::Advance(BundleOperation& op) {
    switch (op._kind) {
        case BundleOperation::Kind::Initialize:
            AdvanceInitialize(op);
            break;
        case BundleOperation::Kind::LoadScene:
            AdvanceLoad(op);
            break;
        case BundleOperation::Kind::Download:
            AdvanceDownload(op);
            break;
    }
}

// An empty `error` means success. A failure is stored twice, on the operation and under `name`,
// where GetLoadedBundle finds it after the operation is gone.
void BundleLoader::Finish(BundleOperation& op, std::string error, const std::string& name) {
    op._done = true;
    if (!error.empty()) {
        op._error = error;
        _errors[name] = std::move(error);
    } else {
        op._progress = 1;
    }
}

// True means `out` holds the whole file. False means either still waiting or failed, and
// `op._done` tells which. A folder answers within one call; a web address needs at least two, one
// to send and later ones to poll.
bool BundleLoader::Fetch(BundleOperation& op, const std::string& name, std::string& out) {
    if (_base.empty()) {
        // An address that was set and refused keeps its error, and the configured one is not tried
        // in its place.
        std::string error = _baseError;
        if (error.empty()) SetBaseAddress(ConfiguredBaseAddress(), &error);
        if (!error.empty()) {
            Finish(op, error, name);
            return false;
        }
    }
    if (IsFolder()) {
        bool ok = false;
        out = ReadBytes(fs::path(_base) / name, ok);
        if (!ok) Finish(op, "cannot read " + _base + name, name);
        return ok;
    }
    // One operation has one request at a time, and `_fetching` says for which file, so asking for
    // another name starts a new request instead of taking the wrong body.
    if (!op._http || op._fetching != name) {
        HttpRequest request = HttpRequest::Get(_base + name);
        request.maxBodyBytes = BundleLimits::kMaxBundleBytes;
        request.caFile = _world.system<Platform>().Setting(kCaFileSetting, "");
        op._http = _world.system<Platform>().web().Send(std::move(request));
        op._fetching = name;
        return false;
    }
    if (!op._http->isDone()) return false;
    const HttpResponse response = op._http->response();
    // Dropped before the result is judged, after the response was copied out: callers read a set
    // `_http` as a request under way, and the next file needs a fresh one.
    op._http.reset();
    op._fetching.clear();
    if (!response.ok()) {
        Finish(op,
               _base + name + ": " + std::string(HttpErrorName(response.error)) + " " + response.errorText,
               name);
        return false;
    }
    // Only 200 counts, so the body of an error page or a partial answer is never taken for a
    // bundle.
    if (response.status != 200) {
        Finish(op, _base + name + ": HTTP " + std::to_string(response.status), name);
        return false;
    }
    out = response.body;
    return true;
}

void BundleLoader::AdvanceInitialize(BundleOperation& op) {
    const std::string name = PlatformBundleName();
    std::string bytes;
    if (!Fetch(op, name, bytes)) return;
    std::string error;
    auto manifest = BundleManifest::Read(bytes, &error);
    if (!manifest) {
        Finish(op, error, name);
        return;
    }
    // Replaced only once the new one has parsed, so a failed refresh keeps the manifest in use.
    // PruneCache reads it and must come after.
    _manifest = std::move(*manifest);
    PruneCache();
    Finish(op, "", name);
}

std::shared_ptr<const Bundle> BundleLoader::FromCache(const BundleManifestEntry& entry) {
    // The file is named by its digest, so a bundle whose content changes in the manifest looks for
    // a different file and cannot pick up the old one.
    const fs::path file = cacheFolder() / (entry.sha256 + ".bundle");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    bool ok = false;
    std::string bytes = ReadBytes(file, ok);
    std::string error;
    // The size goes first because it is cheap and spares hashing a truncated file.
    if (ok && bytes.size() == entry.size && Sha256Hex(bytes) == entry.sha256) {
        if (auto bundle = ReadBundle(bytes, &error); bundle && bundle->name == entry.name) {
            return std::make_shared<const Bundle>(std::move(*bundle));
        }
    }
    // A cached file that no longer matches its digest is fetched again, not used.
    Log::Warning("bundle cache: " + file.string() + " is damaged; fetching '" + entry.name + "' again");
    fs::remove(file, ec);
    return nullptr;
}

// Digest, format and name are all checked before the bytes reach the cache, so a refused bundle is
// not stored.
std::shared_ptr<const Bundle> BundleLoader::Accept(const BundleManifestEntry& entry, const std::string& bytes,
                                                   std::string& error) {
    if (bytes.size() != entry.size || Sha256Hex(bytes) != entry.sha256) {
        error = "bundle '" + entry.name + "' does not match the manifest's sha256";
        return nullptr;
    }
    auto bundle = ReadBundle(bytes, &error);
    if (!bundle) {
        error = "bundle '" + entry.name + "': " + error;
        return nullptr;
    }
    // Mount records a bundle under its own name while AdvanceLoad looks it up by the manifest's,
    // so the two must be equal.
    if (bundle->name != entry.name) {
        error = "bundle '" + entry.name + "' names itself '" + bundle->name + "'";
        return nullptr;
    }
    std::string why;
    std::error_code ec;
    fs::create_directories(cacheFolder(), ec);
    if (!WriteFileAtomically(cacheFolder() / (entry.sha256 + ".bundle"), bytes, WriteStep::None, &why)) {
        // Playing on without a cache is fine: the next run fetches it again.
        Log::Warning("bundle cache: " + why);
    }
    return std::make_shared<const Bundle>(std::move(*bundle));
}

// Works out where it stands from the operation's state on each call: scene loading, manifest
// missing, bundle list not made, bundles pending, then starting the scene. Bundles make up the
// first half of the progress and the scene the second.
void BundleLoader::AdvanceLoad(BundleOperation& op) {
    const std::string& name = op._bundleName;
    if (op._sceneOp) {
        op._progress = 0.5f + 0.5f * op._sceneOp->progress();
        if (op._sceneOp->isDone()) Finish(op, "", name);
        return;
    }
    if (!_manifest) {
        // The manifest first, as Initialize fetches it.
        const std::string manifestName = PlatformBundleName();
        std::string bytes;
        if (!Fetch(op, manifestName, bytes)) {
            // Fetch noted the failure under the manifest's name; it is repeated under the
            // bundle's, where whoever asked for the scene will look.
            if (op._done) _errors[name] = op._error;
            return;
        }
        std::string error;
        auto manifest = BundleManifest::Read(bytes, &error);
        if (!manifest) {
            Finish(op, error, name);
            return;
        }
        _manifest = std::move(*manifest);
        PruneCache();
    }
    // Zero means the list has not been made yet. It is made once, so the progress below keeps a
    // fixed denominator over many calls.
    if (op._total == 0) {
        const BundleManifestEntry* entry = _manifest->Find(name);
        if (!entry) {
            Finish(op, "no bundle '" + name + "' in the manifest", name);
            return;
        }
        for (const auto* b : _manifest->LoadOrder(name)) op._pending.push_back(b->name);
        op._total = op._pending.size();
    }
    while (!op._pending.empty()) {
        // A copy, because the erase below shifts the vector and a reference would then name the
        // next bundle.
        const std::string current = op._pending.front();
        const BundleManifestEntry& entry = *_manifest->Find(current);
        // An earlier load, or another operation in the queue, may have mounted it already.
        if (_loaded.contains(current)) {
            op._pending.erase(op._pending.begin());
            continue;
        }
        // With a request under way the cache is not searched again on every call.
        std::shared_ptr<const Bundle> bundle = op._http ? nullptr : FromCache(entry);
        if (!bundle) {
            std::string bytes, error;
            if (!Fetch(op, current, bytes)) {
                // When a bundle that this one needs fails, the error also goes under the name that
                // was asked for.
                if (op._done && current != name) _errors[name] = op._error;
                return;
            }
            // Counts files that arrived, from a folder as well as the web, but not cache hits.
            ++_fetches;
            bundle = Accept(entry, bytes, error);
            if (!bundle) {
                Finish(op, error, current);
                if (current != name) _errors[name] = error;
                return;
            }
        }
        // Mounted as soon as it is ready, so bundles done earlier stay mounted when a later one
        // fails.
        Mount(bundle);
        op._pending.erase(op._pending.begin());
        // With four bundles and the first mounted, three are pending: 0.5 * (4 - 3) / 4 = 0.125.
        // The last one brings it to 0.5.
        op._progress = 0.5f * float(op._total - op._pending.size()) / float(op._total);
    }
    const auto order = _manifest->LoadOrder(name);
    bool held = false;
    for (const auto* b : order) {
        held = held || std::find(b->scenes.begin(), b->scenes.end(), op._sceneName) != b->scenes.end();
    }
    // The manifest must list the scene in one of these bundles, and Mount must have registered it.
    // The second test keeps a scene of the game's own with that name from being loaded instead.
    if (!held || !_bundleScenes.contains(op._sceneName)) {
        Finish(op, "no scene '" + op._sceneName + "' in bundle '" + name + "'", name);
        return;
    }
    op._sceneOp = _world.scenes().LoadSceneAsync(op._sceneName, op._mode);
    if (!op._sceneOp) Finish(op, "scene '" + op._sceneName + "' cannot be loaded", name);
}

void BundleLoader::AdvanceDownload(BundleOperation& op) {
    if (_base.empty() && _baseError.empty()) SetBaseAddress(ConfiguredBaseAddress());
    const std::string& url = op._url;
    // Marks only the operation; failures met inside Fetch go through Finish and are kept by name
    // as well.
    auto fail = [&](std::string error) {
        op._done = true;
        op._error = std::move(error);
    };
    if (IsFolder() || !url.starts_with(_base) || url.find("://") == std::string::npos) {
        fail("bundle address " + url + " is not under " + _base);
        return;
    }
    const std::string name = url.substr(_base.size());
    // A valid name has no '/', so an address that goes deeper than one segment below the base is
    // refused here.
    if (!IsValidBundleName(name)) {
        fail("bundle address " + url + " names no bundle");
        return;
    }
    if (!_manifest) {
        std::string bytes;
        if (!Fetch(op, PlatformBundleName(), bytes)) return;
        std::string error;
        auto manifest = BundleManifest::Read(bytes, &error);
        if (!manifest) {
            fail(error);
            return;
        }
        _manifest = std::move(*manifest);
        PruneCache();
    }
    const BundleManifestEntry* entry = _manifest->Find(name);
    if (!entry) {
        fail("no bundle '" + name + "' in the manifest");
        return;
    }
    std::string bytes;
    const fs::path cached = cacheFolder() / (entry->sha256 + ".bundle");
    bool fromCache = false;
    if (!op._http) {
        // FromCache checks the file but returns the decoded bundle, while the CRC below is taken
        // over the gzip bytes, so those are read separately.
        if (FromCache(*entry)) bytes = ReadBytes(cached, fromCache);
    }
    if (!fromCache) {
        if (!Fetch(op, name, bytes)) return;
        ++_fetches;
    }
    const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
    // Compared before Accept, so a fetched file with the wrong CRC is not written to the cache. An
    // expected value of 0 is compared like any other and does not switch the check off.
    if (crc != op._crc) {
        fail("bundle '" + name + "': CRC " + std::to_string(crc) + " is not the expected " +
             std::to_string(op._crc));
        return;
    }
    std::string error;
    auto bundle = fromCache ? FromCache(*entry) : Accept(*entry, bytes, error);
    if (!bundle) {
        // FromCache gives no reason for a null result, so an empty `error` gets a general text.
        fail(error.empty() ? "bundle '" + name + "' could not be read" : error);
        return;
    }
    // The bundle is handed over through the operation only: it is not mounted, and GetLoadedBundle
    // does not learn of it.
    op._bundle = bundle;
    op._done = true;
    op._progress = 1;
}

// An entry that does not parse, or whose content is not of its stated kind, is skipped by
// `continue`, which acts on the loop and not the switch; the rest of the bundle is still mounted.
void BundleLoader::Mount(const std::shared_ptr<const Bundle>& bundle) {
    for (const auto& entry : bundle->entries) {
        const std::string fileName = bundle->name + ":" + entry.path;
        switch (entry.kind) {
            case BundleEntryKind::Scene: {
                auto file = SceneFile::Parse(entry.data, fileName);
                if (!file || file->isTemplate()) continue;
                // A bundle adds scenes; it never replaces one the game itself holds.
                if (_world.scenes().IsRegistered(file->name()) && !_bundleScenes.contains(file->name())) {
                    Log::Warning(fileName + ": the scene '" + file->name() +
                                 "' is the game's own; not replaced");
                    continue;
                }
                // Marks the name as coming from a bundle, which is what lets a later bundle
                // register it again and AdvanceLoad load it.
                _bundleScenes.insert(file->name());
                // `file` is captured by value, because the scene is built long after this loop has
                // ended.
                _world.scenes().Register(file->name(), -1, [file](Scene& scene) { file->BuildScene(scene); });
                break;
            }
            case BundleEntryKind::Template: {
                auto file = SceneFile::Parse(entry.data, fileName);
                if (!file || !file->isTemplate()) continue;
                _world.resources().RegisterTemplate(ResourcePath(entry.path),
                                                    [file](SceneObject& root) { file->FillTemplate(root); });
                break;
            }
            default:
                // Pictures, sounds and texts all go in as their raw bytes in a TextAsset; nothing
                // is decoded here.
                _world.resources().Register(
                    ResourcePath(entry.path),
                    std::make_shared<TextAsset>(TextAsset{ResourcePath(entry.path), entry.data}));
                break;
        }
    }
    // This entry makes AdvanceLoad skip the bundle from now on and GetLoadedBundle find it.
    _loaded[bundle->name] = bundle;
}

// Needs `_manifest` to be set, so callers run it right after storing one.
void BundleLoader::PruneCache() {
    std::error_code ec;
    const fs::path folder = cacheFolder();
    if (!fs::is_directory(folder, ec)) return;
    std::set<std::string> keep;
    for (const auto& b : _manifest->bundles) keep.insert(b.sha256 + ".bundle");
    // Collected first and removed afterwards, since it is unspecified whether a directory iterator
    // notices files removed while it runs.
    std::vector<fs::path> gone;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        // 71 is the digest's 64 digits plus the 7 characters of ".bundle"; files of any other form
        // are left alone.
        const std::string file = e.path().filename().string();
        // Only files this cache writes: <64 hex digits>.bundle, never through a link.
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || !file.ends_with(".bundle") || file.size() != 71 ||
            !IsValidDigest(file.substr(0, 64))) {
            continue;
        }
        if (!keep.contains(file)) gone.push_back(e.path());
    }
    for (const auto& p : gone) fs::remove(p, ec);
    RemoveStaleTemporaries(folder, [](std::string_view name) {
        return name.size() == 71 && name.ends_with(".bundle") && IsValidDigest(name.substr(0, 64));
    });
}

}  // namespace engine
