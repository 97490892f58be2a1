// libFuzzer target for the JSON readers of the saved records: no input may crash, hang, trip a
// sanitizer, or make a record whose own text does not read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/object/log.hpp"
#include "fuzz/json_fuzz_check.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    game::JsonConvert::SetRandomSource([] { return uint64_t{123456789}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string failure = game::fuzz::CheckJsonText({reinterpret_cast<const char*>(data), size});
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
