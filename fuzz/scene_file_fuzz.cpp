// libFuzzer target for the scene and template file reader: no text may crash, hang or trip a
// sanitizer, and what a text builds must write to a text that reads and writes back the same. The
// world knows every component class the content registers, so every kind of field is reached.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/content.hpp"
#include "engine/object/log.hpp"
#include "fuzz/scene_file_fuzz_check.hpp"

namespace {
engine::World* world = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    world = new engine::World(std::make_unique<engine::ManualClock>());
    content::RegisterAll(*world);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string failure = engine::fuzz::CheckSceneText(*world, {reinterpret_cast<const char*>(data), size});
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
