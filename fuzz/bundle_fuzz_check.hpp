#pragma once
// The bundle reader's check on any bytes, shared by the fuzz target and the corpus test: as a file
// (gzip) when the first byte is even, else as the decompressed stream, so the index and entry checks
// are reached without a valid gzip wrapper; the same bytes are read as a manifest too. What is read
// must pass every check again when written back, and a refusal must say why. "" when all holds.
#include <string>
#include <string_view>

#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"

namespace fuzz {

inline std::string CheckBundleBytes(std::string_view input) {
    if (input.empty()) return "";
    const bool payload = input[0] & 1;
    input.remove_prefix(1);
    std::string error;
    auto bundle = payload ? engine::ReadBundlePayload(input, &error) : engine::ReadBundle(input, &error);
    if (bundle) {
        for (const auto& e : bundle->entries) {
            if (!engine::IsValidEntryPath(e.path)) return "an unsafe path was read: " + e.path;
            if (engine::Sha256Hex(e.data) != e.sha256) return "an entry was read unchecked: " + e.path;
        }
        if (!engine::ReadBundle(engine::WriteBundle(*bundle), &error))
            return "what was read does not write back";
    } else if (error.empty()) {
        return "a bundle was refused without a reason";
    }
    if (!engine::BundleManifest::Read(input, &error) && error.empty())
        return "a manifest was refused without a reason";
    return "";
}

}  // namespace fuzz
