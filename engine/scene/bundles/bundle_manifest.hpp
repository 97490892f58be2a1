#pragma once
// The manifest: the catalogue a bundle server publishes under the platform's name ("Linux",
// "Android"). It names the content version and, per bundle, the SHA-256 and size of its file, the
// bundles it needs and the scenes it holds. A bundle is fetched and kept by that digest, so a file
// that does not match it is never used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifestEntry {
    std::string name;
    std::string sha256;
    size_t size = 0;
    std::vector<std::string> dependencies;
    std::vector<std::string> scenes;
};

struct BundleManifest {
    static constexpr size_t kMaxBundles = 256;
    static constexpr size_t kMaxScenes = 4096;
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    std::string contentVersion;
    std::vector<BundleManifestEntry> bundles;

    const BundleManifestEntry* Find(std::string_view name) const;
    // `name` and every bundle it needs, each after the ones it needs. Assumes a checked manifest.
    std::vector<const BundleManifestEntry*> LoadOrder(std::string_view name) const;
    // The bundle holding `scene`, or null.
    const BundleManifestEntry* BundleOfScene(std::string_view scene) const;

    std::string Write() const;
    // Nothing, with `error` saying why, when a name, digest or count breaks the rules, a dependency is
    // missing or a ring of dependencies is found.
    static std::optional<BundleManifest> Read(std::string_view text, std::string* error);
};

}  // namespace engine
