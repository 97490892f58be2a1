/*
 * Writes a bundle catalogue as JSON, reads it back and answers lookups over it. Read checks the
 * JSON's shape, names, digests, sizes and counts entry by entry, then that each dependency is
 * listed, then that no dependencies form a ring; the last check relies on the one before it.
 * LoadOrder relies on both. The entry pointers that lookups return point into the bundles vector,
 * so they hold only while it is left unchanged.
 */
#include "engine/scene/bundles/bundle_manifest.hpp"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/bundles/bundle.hpp"

namespace engine {

const BundleManifestEntry* BundleManifest::Find(std::string_view name) const {
    for (const auto& b : bundles) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

// When two bundles list the same scene, the one earlier in the manifest answers.
const BundleManifestEntry* BundleManifest::BundleOfScene(std::string_view scene) const {
    for (const auto& b : bundles) {
        for (const auto& s : b.scenes) {
            if (s == scene) return &b;
        }
    }
    return nullptr;
}

// Depth-first, adding a bundle after its dependencies: if A needs B and C, and B needs C, the
// order is C, B, A. An unknown name gives an empty list.
std::vector<const BundleManifestEntry*> BundleManifest::LoadOrder(std::string_view name) const {
    std::vector<const BundleManifestEntry*> order;
    std::set<std::string_view> done;
    std::function<void(const BundleManifestEntry&)> visit = [&](const BundleManifestEntry& b) {
        // Marked on entry, so a dependency shared by several bundles is listed once.
        if (!done.insert(b.name).second) return;
        for (const auto& d : b.dependencies) {
            if (const auto* dep = Find(d)) visit(*dep);
        }
        order.push_back(&b);
    };
    if (const auto* b = Find(name)) visit(*b);
    return order;
}

std::string BundleManifest::Write() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& b : bundles) {
        list.push_back({{"name", b.name},
                        {"sha256", b.sha256},
                        {"size", b.size},
                        {"dependencies", b.dependencies},
                        {"scenes", b.scenes}});
    }
    return nlohmann::json{{"contentVersion", contentVersion}, {"bundles", list}}.dump(2) + "\n";
}

namespace {
std::optional<BundleManifest> Fail(std::string* error, std::string text) {
    if (error) *error = "manifest: " + std::move(text);
    return std::nullopt;
}

// On false, out may already hold some of the names; Read then drops the whole entry.
bool StringList(const nlohmann::json& j, std::vector<std::string>& out, size_t cap) {
    if (!j.is_array() || j.size() > cap) return false;
    for (const auto& s : j) {
        if (!s.is_string()) return false;
        out.push_back(s.get<std::string>());
    }
    return true;
}
}  // namespace

std::optional<BundleManifest> BundleManifest::Read(std::string_view text, std::string* error) {
    if (text.size() > kMaxBytes) return Fail(error, "too large");
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the next check.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("contentVersion") || !j["contentVersion"].is_string() ||
        !j.contains("bundles") || !j["bundles"].is_array()) {
        return Fail(error, "not an object with a contentVersion and bundles");
    }
    BundleManifest m;
    m.contentVersion = j["contentVersion"].get<std::string>();
    if (j["bundles"].size() > kMaxBundles) return Fail(error, "too many bundles");
    size_t scenes = 0;
    for (const auto& b : j["bundles"]) {
        BundleManifestEntry e;
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string() || !b.contains("sha256") ||
            !b["sha256"].is_string() || !b.contains("size") || !b["size"].is_number_unsigned()) {
            return Fail(error, "a bundle lacks its name, sha256 or size");
        }
        e.name = b["name"].get<std::string>();
        e.sha256 = b["sha256"].get<std::string>();
        // Held in 64 bits until the limit is checked, so a huge size cannot wrap where size_t is
        // narrower.
        const uint64_t size = b["size"].get<uint64_t>();
        if (!IsValidBundleName(e.name)) return Fail(error, "bundle name '" + e.name + "' is not allowed");
        if (!IsValidDigest(e.sha256))
            return Fail(error, "bundle '" + e.name + "' has no 64-digit lower-case sha256");
        if (size > BundleLimits::kMaxBundleBytes) return Fail(error, "bundle '" + e.name + "' is too large");
        e.size = size;
        if (m.Find(e.name)) return Fail(error, "bundle '" + e.name + "' is named twice");
        if ((b.contains("dependencies") && !StringList(b["dependencies"], e.dependencies, kMaxBundles)) ||
            (b.contains("scenes") && !StringList(b["scenes"], e.scenes, kMaxScenes))) {
            return Fail(error,
                        "bundle '" + e.name + "' has dependencies or scenes that are no list of names");
        }
        // StringList caps one bundle's scenes; this sum caps them across the manifest.
        scenes += e.scenes.size();
        if (scenes > kMaxScenes) return Fail(error, "too many scenes");
        m.bundles.push_back(std::move(e));
    }
    // A separate pass, because a bundle may name a dependency listed after it.
    for (const auto& b : m.bundles) {
        for (const auto& d : b.dependencies) {
            if (!m.Find(d))
                return Fail(error, "bundle '" + b.name + "' needs '" + d + "', which is not listed");
        }
    }
    // A ring of dependencies: depth-first, a bundle met again while still open closes one.
    std::map<std::string_view, int> state;  // 1 open, 2 done
    // If A needs B and B needs A, A opens, B opens, and B meets A at 1: a ring. Meeting a 2 is
    // only a shared dependency. Find cannot give null here, since unlisted dependencies were
    // refused above.
    std::function<bool(const BundleManifestEntry&)> ring = [&](const BundleManifestEntry& b) {
        state[b.name] = 1;
        for (const auto& d : b.dependencies) {
            int s = state[d];
            if (s == 1 || (s == 0 && ring(*m.Find(d)))) return true;
        }
        state[b.name] = 2;
        return false;
    };
    for (const auto& b : m.bundles) {
        if (state[b.name] == 0 && ring(b)) return Fail(error, "bundle '" + b.name + "' depends on itself");
    }
    return m;
}

}  // namespace engine
