// The bundle reader and the manifest reader on any bytes (see bundle_fuzz_check.hpp).
#include <cstddef>
#include <cstdint>

#include "fuzz/bundle_fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::CheckBundleBytes(std::string_view(reinterpret_cast<const char*>(data), size)).empty()) {
        __builtin_trap();
    }
    return 0;
}
