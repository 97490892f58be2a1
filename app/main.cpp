// olvex: starts the game at build index 0, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "content/content.hpp"
#include "engine/app/application.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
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
        "  --data-dir DIR      keep preferences and saves in DIR (default: $OLVEX_DATA_DIR, else\n"
        "                      $XDG_DATA_HOME/olvex, else ~/.local/share/olvex)\n"
        "  --platform NAME     run as linux (default), windows, android, iphone, windows-store-x86,\n"
        "                      windows-store-x64, windows-store-arm or windows-phone\n"
        "  --link URL          deliver URL at start as the link that opened the game\n"
        "  --scene NAME        start in the scene registered as NAME instead of build index 0\n"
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
    std::string dataDir, link, scene;
    std::optional<engine::RuntimePlatform> platform;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](double& out) {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], out)) {
                std::fprintf(stderr, "olvex: %s needs a number\n", argv[i]);
                std::exit(2);
            }
            ++i;
        };
        auto text = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "olvex: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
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
        } else if (a == "--data-dir") {
            dataDir = text();
        } else if (a == "--platform") {
            std::string name = text();
            platform = engine::ParseRuntimePlatform(name);
            if (!platform) {
                std::fprintf(stderr, "olvex: unknown platform %s (see --help)\n", name.c_str());
                return 2;
            }
        } else if (a == "--link") {
            link = text();
        } else if (a == "--scene") {
            scene = text();
        } else {
            std::fprintf(stderr, "olvex: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (options.headless && options.frames < 0 && options.seconds < 0) options.seconds = 10.0f;

    engine::World world(std::make_unique<engine::ManualClock>());
    auto& services = world.system<engine::Platform>();
    if (!dataDir.empty()) services.SetDataFolder(dataDir);
    if (platform) services.device.platform = *platform;
    if (auto* activity = dynamic_cast<engine::DesktopHostActivity*>(&services.hostActivity())) {
        activity->quitHandler = [] { engine::Application::Quit(); };
    }
    if (!link.empty()) services.DeliverIncomingLink(link);
    content::RegisterAll(world);
    if (!(scene.empty() ? world.scenes().LoadScene(0) : world.scenes().LoadScene(scene))) return 1;
    int code = engine::Application::Run(world, options);
    // Where the run ended up, so scripted runs can tell which scene the road reached.
    if (auto* scene = world.scenes().GetActiveScene()) engine::Log::Info("Active scene: " + scene->name());
    return code;
}
