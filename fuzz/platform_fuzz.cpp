// libFuzzer target for the platform's readers of outside bytes: the preference file (as stored on
// the device) and gzip bodies (as the web service sends them). No input may crash, hang or trip a
// sanitizer; a preference file that reads must write back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/object/log.hpp"
#include "engine/platform/gzip.hpp"
#include "engine/platform/preference_store.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::GzipDecompress(bytes, nullptr, size_t(1) << 20);

    // A store on a file that is never read nor written: only its text conversions run.
    engine::PreferenceStore store("/nonexistent/olvex-fuzz/prefs.json");
    if (store.FromText(bytes)) {
        std::string text = store.ToText();
        engine::PreferenceStore again("/nonexistent/olvex-fuzz/prefs.json");
        if (!again.FromText(text) || again.ToText() != text) {
            std::fprintf(stderr, "preference text does not read back the same:\n%s\n", text.c_str());
            std::abort();
        }
    }
    return 0;
}
