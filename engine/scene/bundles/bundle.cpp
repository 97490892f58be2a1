/*
 * Turns a set of named, typed byte strings into one gzip stream and back, refusing whatever breaks
 * the format's rules. Writing checks the name and the entries, builds a one-line JSON index and
 * appends the entries' bytes; reading decompresses, parses that line and cuts the rest up in index
 * order. Packing a folder builds the same in-memory bundle from files on disk, ready for writing.
 * All three paths draw on one table of kinds, so names and extensions agree between them. A
 * failure puts its text in the optional error string and gives back an empty result.
 */
#include "engine/scene/bundles/bundle.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/platform/gzip.hpp"

namespace engine {

namespace {
// The newline is part of the header, so once these 14 bytes are stripped the index starts at once,
// and a version such as "12" does not pass for "1".
constexpr std::string_view kMagic = "OLVEXBUNDLE 1\n";

// `name` is what the index stores and `extensions` is checked on every path, while `folder` only
// serves PackBundleFolder to derive a kind from a file's place.
struct KindInfo {
    BundleEntryKind kind;
    std::string_view name;
    std::string_view folder;
    std::vector<std::string_view> extensions;
};
// Every kind needs a row here: without one its name is empty and no extension is allowed, so
// CheckEntry refuses its entries.
const std::vector<KindInfo>& Kinds() {
    static const std::vector<KindInfo> kinds = {
        {BundleEntryKind::Scene, "scene", "levels", {".json"}},
        {BundleEntryKind::Template, "template", "templates", {".json"}},
        {BundleEntryKind::Picture, "picture", "pictures", {".json"}},
        {BundleEntryKind::Sound, "sound", "sounds", {".wav"}},
        {BundleEntryKind::Text, "text", "texts", {".txt", ".json"}},
    };
    return kinds;
}

// Returns false so that a bool check can return it directly; callers with another result type call
// it and then return their own empty value. A null `error` just drops the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}
}  // namespace

std::string_view BundleEntryKindName(BundleEntryKind kind) {
    for (const auto& k : Kinds()) {
        if (k.kind == kind) return k.name;
    }
    return "";
}

// The match is exact, case included: "scene" gives Scene, "Scene" gives nothing.
std::optional<BundleEntryKind> ParseBundleEntryKind(std::string_view name) {
    for (const auto& k : Kinds()) {
        if (k.name == name) return k.kind;
    }
    return std::nullopt;
}

// The pointer leads into `entries`, so it holds only until that vector is changed.
const BundleEntry* Bundle::Find(std::string_view path) const {
    for (const auto& e : entries) {
        if (e.path == path) return &e;
    }
    return nullptr;
}

// No '/' gets through, so a valid name can be appended to a folder or an address as one segment.
// "." and ".." would pass the character test and have to be named.
bool IsValidBundleName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

// Upper-case digits are refused because digests are compared as plain text with what Sha256Hex
// writes.
bool IsValidDigest(std::string_view digest) {
    return digest.size() == 64 && std::all_of(digest.begin(), digest.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsValidEntryPath(std::string_view path) {
    if (path.empty() || path.size() > BundleLimits::kMaxPathBytes || path.front() == '/') return false;
    size_t start = 0;
    // `<=` gives a trailing '/' its own empty last segment: for "a/" the second round starts at 2,
    // equal to the size, finds "" and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        // Unsigned, since with a signed char the bytes of a UTF-8 name from 0x80 up would be
        // negative and fall under the `< 0x20` test.
        for (unsigned char c : seg) {
            if (c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsAllowedExtension(BundleEntryKind kind, std::string_view path) {
    for (const auto& k : Kinds()) {
        if (k.kind != kind) continue;
        for (auto ext : k.extensions) {
            // Case counts, so "A.WAV" is no sound, and the path must be longer than the extension,
            // so a bare ".json" is refused.
            if (path.size() > ext.size() && path.ends_with(ext)) return true;
        }
    }
    return false;
}

std::string Sha256Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xa3 becomes "a3". The 32 bytes of a SHA-256 give 64 digits.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

namespace {
// Shared by WriteBundle and ReadBundlePayload, so both hold an entry to the same path, extension
// and size rules.
bool CheckEntry(const std::string& path, BundleEntryKind kind, size_t size, std::string* error) {
    if (!IsValidEntryPath(path)) return Fail(error, "entry path '" + path + "' is not a safe relative path");
    if (!IsAllowedExtension(kind, path)) {
        return Fail(error, "entry '" + path + "' is no " + std::string(BundleEntryKindName(kind)) + " file");
    }
    if (size > BundleLimits::kMaxEntryBytes) return Fail(error, "entry '" + path + "' is too large");
    return true;
}
}  // namespace

std::string WriteBundle(const Bundle& bundle, std::string* error) {
    if (!IsValidBundleName(bundle.name)) {
        Fail(error, "bundle name '" + bundle.name + "' is not 1-64 of A-Z a-z 0-9 . _ -");
        return {};
    }
    if (bundle.entries.size() > BundleLimits::kMaxEntries) {
        Fail(error, "too many entries");
        return {};
    }
    nlohmann::json entries = nlohmann::json::array();
    std::set<std::string> seen;
    size_t total = 0;
    for (const auto& e : bundle.entries) {
        if (!CheckEntry(e.path, e.kind, e.data.size(), error)) return {};
        // insert reports whether the path was new; two entries with one path would make Find
        // ambiguous.
        if (!seen.insert(e.path).second) {
            Fail(error, "entry '" + e.path + "' is there twice");
            return {};
        }
        total += e.data.size();
        entries.push_back({{"path", e.path},
                           {"kind", std::string(BundleEntryKindName(e.kind))},
                           {"size", e.data.size()},
                           {"sha256", Sha256Hex(e.data)}});
    }
    if (total > BundleLimits::kMaxBundleBytes) {
        Fail(error, "the entries are too large together");
        return {};
    }
    std::string payload(kMagic);
    // dump() without an indent stays on one line and escapes newlines inside strings, so the first
    // '\n' after the header is surely the end of the index, as the reader expects.
    payload += nlohmann::json{{"name", bundle.name}, {"entries", entries}}.dump();
    payload += '\n';
    // The index stores sizes but no offsets, so the bytes must follow in the very order the index
    // was built.
    for (const auto& e : bundle.entries) payload += e.data;
    return GzipCompress(payload);
}

std::optional<Bundle> ReadBundle(std::string_view fileBytes, std::string* error) {
    std::string why;
    // The limit passed along is 256 MiB of entries plus 1 MiB of index plus the header, so a small
    // file cannot ask for unlimited memory when expanded.
    auto payload = GzipDecompress(
        fileBytes, &why, BundleLimits::kMaxBundleBytes + BundleLimits::kMaxIndexBytes + kMagic.size());
    if (!payload) {
        Fail(error, "not a bundle file (" + why + ")");
        return std::nullopt;
    }
    return ReadBundlePayload(*payload, error);
}

std::optional<Bundle> ReadBundlePayload(std::string_view payload, std::string* error) {
    if (!payload.starts_with(kMagic)) {
        Fail(error, "not a bundle file (no header)");
        return std::nullopt;
    }
    // The view is cut from the front as parts are consumed, so `lineEnd` is also the index's
    // length, and after the next cut `offset` 0 is the first entry's first byte.
    payload.remove_prefix(kMagic.size());
    size_t lineEnd = payload.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd > BundleLimits::kMaxIndexBytes) {
        Fail(error, "the index is cut off or too large");
        return std::nullopt;
    }
    // The `false` turns exceptions off: malformed JSON gives a discarded value, which is no object
    // and so ends in the error below.
    nlohmann::json index = nlohmann::json::parse(payload.substr(0, lineEnd), nullptr, false);
    payload.remove_prefix(lineEnd + 1);
    if (!index.is_object() || !index.contains("name") || !index["name"].is_string() ||
        !index.contains("entries") || !index["entries"].is_array()) {
        Fail(error, "the index is not an object with a name and entries");
        return std::nullopt;
    }
    Bundle bundle;
    bundle.name = index["name"].get<std::string>();
    if (!IsValidBundleName(bundle.name)) {
        Fail(error, "bundle name '" + bundle.name + "' is not 1-64 of A-Z a-z 0-9 . _ -");
        return std::nullopt;
    }
    const auto& list = index["entries"];
    if (list.size() > BundleLimits::kMaxEntries) {
        Fail(error, "too many entries");
        return std::nullopt;
    }
    std::set<std::string> seen;
    size_t offset = 0;
    for (const auto& item : list) {
        // `item` is const, and operator[] on a const json object is undefined for a missing key,
        // so each contains() must come before its lookup. A size of -1 or 1.5 is not an unsigned
        // number and is refused.
        if (!item.is_object() || !item.contains("path") || !item["path"].is_string() ||
            !item.contains("kind") || !item["kind"].is_string() || !item.contains("size") ||
            !item["size"].is_number_unsigned() || !item.contains("sha256") || !item["sha256"].is_string()) {
            Fail(error, "an index entry lacks its path, kind, size or sha256");
            return std::nullopt;
        }
        BundleEntry entry;
        entry.path = item["path"].get<std::string>();
        auto kind = ParseBundleEntryKind(item["kind"].get<std::string>());
        if (!kind) {
            Fail(error,
                 "entry '" + entry.path + "' has the unknown kind '" + item["kind"].get<std::string>() + "'");
            return std::nullopt;
        }
        entry.kind = *kind;
        const uint64_t size = item["size"].get<uint64_t>();
        // Compared while still 64 bits wide; where size_t has 32 bits, CheckEntry would see 2^32 +
        // 5 as 5.
        if (size > BundleLimits::kMaxEntryBytes) {
            Fail(error, "entry '" + entry.path + "' is too large");
            return std::nullopt;
        }
        if (!CheckEntry(entry.path, entry.kind, size, error)) return std::nullopt;
        if (!seen.insert(entry.path).second) {
            Fail(error, "entry '" + entry.path + "' is there twice");
            return std::nullopt;
        }
        entry.sha256 = item["sha256"].get<std::string>();
        if (!IsValidDigest(entry.sha256)) {
            Fail(error, "entry '" + entry.path + "' has no 64-digit lower-case sha256");
            return std::nullopt;
        }
        // Written as a subtraction because `offset` never passes the payload's size, so it cannot
        // wrap. With 100 bytes, offset 90 and size 20, only 10 remain and the entry is refused.
        if (size > payload.size() - offset) {
            Fail(error, "the file is cut off in entry '" + entry.path + "'");
            return std::nullopt;
        }
        entry.data.assign(payload.substr(offset, size));
        offset += size;
        if (Sha256Hex(entry.data) != entry.sha256) {
            Fail(error, "entry '" + entry.path + "' does not match its sha256");
            return std::nullopt;
        }
        bundle.entries.push_back(std::move(entry));
    }
    // With an empty entry list this asks that nothing at all follows the index line.
    if (offset != payload.size()) {
        Fail(error, "bytes follow the last entry");
        return std::nullopt;
    }
    return bundle;
}

std::optional<Bundle> PackBundleFolder(const std::string& folder, const std::string& name,
                                       std::string* error) {
    namespace fs = std::filesystem;
    Bundle bundle;
    bundle.name = name;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Tested before is_regular_file, which follows links and would take a link to a file
        // elsewhere for content. Plain directories are passed over silently.
        if (it->is_symlink(ec)) {
            Fail(error, it->path().string() + ": a link is no content file");
            return std::nullopt;
        }
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) {
        Fail(error, folder + ": " + ec.message());
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives the same folder the same entry order each
    // time.
    std::sort(files.begin(), files.end());
    size_t total = 0;
    for (const auto& file : files) {
        const std::string rel = fs::relative(file, folder).generic_string();
        const std::string top = rel.substr(0, rel.find('/'));
        std::optional<BundleEntryKind> kind;
        for (const auto& k : Kinds()) {
            // Without a '/' in `rel`, `top` is the whole name, so the size test keeps a file
            // called just "levels" from counting as a scene.
            if (k.folder == top && rel.size() > top.size()) kind = k.kind;
        }
        if (!kind || !IsAllowedExtension(*kind, rel) || !IsValidEntryPath(rel)) {
            Fail(error, rel + ": only scenes, templates, pictures, sounds and texts go into a bundle");
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        BundleEntry entry{rel, *kind, "", text.str()};
        total += entry.data.size();
        // Checked after each file, so packing stops at the first one that takes the sum over the
        // limit.
        if (entry.data.size() > BundleLimits::kMaxEntryBytes || total > BundleLimits::kMaxBundleBytes) {
            Fail(error, rel + ": too large for a bundle");
            return std::nullopt;
        }
        entry.sha256 = Sha256Hex(entry.data);
        bundle.entries.push_back(std::move(entry));
    }
    if (bundle.entries.size() > BundleLimits::kMaxEntries) {
        Fail(error, "too many files for one bundle");
        return std::nullopt;
    }
    return bundle;
}

}  // namespace engine
