#pragma once
// Content bundles: data-only packages of scene and template files, pictures (drawing records),
// sounds and texts, as one gzip stream behind an index of every entry's path, kind, size and
// SHA-256. Nothing in a bundle runs: a kind outside that list, or a path with an extension its kind
// does not take, is refused when packing and when reading, and every entry is checked against its
// digest before anything is handed out.
//
// The stream, once decompressed: the line "OLVEXBUNDLE 1", a line holding the index as JSON
// {"name": NAME, "entries": [{"path", "kind", "size", "sha256"}, ...]}, then the entries' bytes in
// index order, nothing after them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BundleEntryKind { Scene, Template, Picture, Sound, Text };
std::string_view BundleEntryKindName(BundleEntryKind kind);
std::optional<BundleEntryKind> ParseBundleEntryKind(std::string_view name);

struct BundleEntry {
    std::string path;  // relative, '/'-separated: "levels/Room0.json"
    BundleEntryKind kind = BundleEntryKind::Text;
    std::string sha256;  // 64 lower-case hex digits of `data`
    std::string data;
};

struct Bundle {
    std::string name;
    std::vector<BundleEntry> entries;
    const BundleEntry* Find(std::string_view path) const;
};

// Limits that keep a hostile or broken file from costing more than a real bundle would.
struct BundleLimits {
    static constexpr size_t kMaxEntries = 4096;
    static constexpr size_t kMaxEntryBytes = size_t{64} << 20;
    static constexpr size_t kMaxBundleBytes = size_t{256} << 20;  // decompressed, all entries
    static constexpr size_t kMaxIndexBytes = size_t{1} << 20;
    static constexpr size_t kMaxPathBytes = 256;
};

// A bundle's name: 1 to 64 of [A-Za-z0-9._-], and not "." or "..".
bool IsValidBundleName(std::string_view name);
// 64 lower-case hex digits.
bool IsValidDigest(std::string_view digest);
// A relative path of non-empty segments, no "." or ".." segment, no '\\', no leading '/'.
bool IsValidEntryPath(std::string_view path);
// Whether `path`'s extension is one an entry of `kind` may carry.
bool IsAllowedExtension(BundleEntryKind kind, std::string_view path);

// The lower-case hex SHA-256 of `data`.
std::string Sha256Hex(std::string_view data);

// The bundle's file bytes (gzip). Empty with `error` set when an entry breaks a rule above.
std::string WriteBundle(const Bundle& bundle, std::string* error = nullptr);
// The bundle in a file's bytes; nothing, with `error` saying why, when any check fails.
std::optional<Bundle> ReadBundle(std::string_view fileBytes, std::string* error);
// The same for the decompressed stream.
std::optional<Bundle> ReadBundlePayload(std::string_view payload, std::string* error);

// A content folder as a bundle: scenes under levels/, templates under templates/ (".json"),
// pictures under pictures/ (".json"), sounds under sounds/ (".wav"), texts under texts/ (".txt",
// ".json"). Any other file is refused. Entries in path order.
std::optional<Bundle> PackBundleFolder(const std::string& folder, const std::string& name,
                                       std::string* error);

}  // namespace engine
