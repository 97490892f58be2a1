// olvex: starts the game at build index 0, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "content/content.hpp"
#include "engine/app/application.hpp"
#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace {

void PrintHelp() {
    std::puts(
        "usage: olvex [options]\n"
        "  --headless          run without a window on simulated time (a window opens otherwise,\n"
        "                      when there is a display)\n"
        "  --frames N          stop after N frames (headless)\n"
        "  --seconds S         stop after S seconds of simulated time (headless; default 10)\n"
        "  --screenshot FILE   write the last frame to FILE as a PNG\n"
        "  --quiet             log warnings and errors only\n"
        "  --help              show this text");
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    engine::AppOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](double& out) {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], out)) {
                std::fprintf(stderr, "olvex: %s needs a number\n", argv[i]);
                std::exit(2);
            }
            ++i;
        };
        double n = 0;
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            value(n);
            options.frames = static_cast<int>(n);
        } else if (a == "--seconds") {
            value(n);
            options.seconds = static_cast<float>(n);
        } else if (a == "--screenshot") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "olvex: --screenshot needs a file name\n");
                return 2;
            }
            options.screenshot = argv[++i];
        } else if (a == "--quiet") {
            engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        } else {
            std::fprintf(stderr, "olvex: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (options.headless && options.frames < 0 && options.seconds < 0) options.seconds = 10.0f;

    engine::World world(std::make_unique<engine::ManualClock>());
    content::RegisterAll(world);
    if (!world.scenes().LoadScene(0)) return 1;
    return engine::Application::Run(world, options);
}
