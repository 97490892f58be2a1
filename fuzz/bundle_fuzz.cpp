// The bundle reader on any bytes: as a file (gzip) when the first byte is even, else as the
// decompressed stream, so the index and entry checks are reached without a valid gzip wrapper.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    auto bundle =
        (data[0] & 1) ? engine::ReadBundlePayload(bytes, &error) : engine::ReadBundle(bytes, &error);
    if (bundle) {
        // What was read passes every check again when written back.
        for (const auto& e : bundle->entries) {
            if (!engine::IsValidEntryPath(e.path) || engine::Sha256Hex(e.data) != e.sha256) __builtin_trap();
        }
        if (!engine::ReadBundle(engine::WriteBundle(*bundle), &error)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    engine::BundleManifest::Read(bytes, &error);
    return 0;
}
