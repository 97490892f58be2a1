// olvex: starts the game at build index 0, in a window or headless.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/content.hpp"
#include "content/content_files.hpp"
#include "engine/app/application.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/platform/device_info.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/folder_lock.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/scene/bundles/bundle.hpp"
#include "engine/scene/bundles/bundle_loader.hpp"
#include "engine/scene/bundles/bundle_manifest.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/file_service.hpp"

namespace {

// Exit codes: 0 a run that ended as asked (also on Ctrl+C or a closed window), 1 a run that failed
// (no such scene, a picture or demo that could not be written), 2 a command line or demo refused,
// 3 the data folder is in use by another program.
constexpr int kBadUsage = 2;
constexpr int kFolderInUse = 3;

// Bounds that keep a run's frame count inside an int: over eleven days of play at 60 a second.
constexpr long kMaxFrames = 100000000;
constexpr double kMaxSeconds = 1000000.0;

void PrintHelp() {
    std::puts(
        "usage: olvex [options]\n"
        "  --headless          run without a window on simulated time (a window opens otherwise,\n"
        "                      when there is a display)\n"
        "  --frames N          stop after N frames (1 to 100000000)\n"
        "  --seconds S         stop after S seconds (more than 0, up to 1000000; simulated time\n"
        "                      headless, where the default is 10; real time in a window)\n"
        "  --screenshot FILE   write the last frame to FILE as a PNG\n"
        "  --record FILE       write the run's touches, keys and typed text to FILE as a demo\n"
        "  --replay FILE       play the demo in FILE back, headless, as long as it was recorded\n"
        "  --quiet             log warnings and errors only\n"
        "  --data-dir DIR      keep preferences and saves in DIR (default: $OLVEX_DATA_DIR, else\n"
        "                      $XDG_DATA_HOME/olvex, else ~/.local/share/olvex)\n"
        "  --platform NAME     run as linux (default), windows, android, iphone, windows-store-x86,\n"
        "                      windows-store-x64, windows-store-arm or windows-phone\n"
        "  --link URL          deliver URL (olvex2://ID) at start as the link that opened the game\n"
        "  --scene NAME        start in the scene registered as NAME instead of build index 0\n"
        "  --pack-bundle DIR OUT  check the content folder DIR as --check-content does, pack it into the\n"
        "                      bundle file OUT and list it in the platform's manifest beside OUT\n"
        "  --check-content     read every scene, template and picture file without running it, list each\n"
        "                      problem (file and place in it) and exit 1 when there is any\n"
        "  --help              show this text\n"
        "exit codes: 0 done (also after Ctrl+C or closing the window), 1 the run failed,\n"
        "            2 the command line or the demo was refused, 3 another olvex uses the data folder");
}

[[noreturn]] void Refuse(const std::string& message) {
    std::fprintf(stderr, "olvex: %s\n", message.c_str());
    std::exit(kBadUsage);
}

int ParseFrames(const char* flag, const char* text) {
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || errno == ERANGE || n < 1 || n > kMaxFrames) {
        Refuse(std::string(flag) + " takes a whole number of frames from 1 to " + std::to_string(kMaxFrames) +
               ", not '" + text + "'");
    }
    return static_cast<int>(n);
}

float ParseSeconds(const char* flag, const char* text) {
    char* end = nullptr;
    errno = 0;
    double s = std::strtod(text, &end);
    if (*text == '\0' || *end != '\0' || errno == ERANGE || !std::isfinite(s) || s <= 0.0 ||
        s > kMaxSeconds) {
        Refuse(std::string(flag) + " takes a number of seconds more than 0 and up to 1000000, not '" + text +
               "'");
    }
    return static_cast<float>(s);
}

// A file the run will write at its end: its folder must be there and writable now, not after the run.
void CheckWritableFile(const char* flag, const std::string& file) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(file).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        Refuse(std::string(flag) + " " + file + ": no folder " + folder.string());
    if (::access(folder.c_str(), W_OK) != 0)
        Refuse(std::string(flag) + " " + file + ": the folder " + folder.string() + " cannot be written");
}

// Said once at start; the game still runs, only what it saves is lost.
void CheckDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string why;
    if (!std::filesystem::is_directory(folder)) {
        why = ec ? ec.message() : "not a folder";
    } else if (::access(folder.c_str(), W_OK) != 0) {
        why = std::strerror(errno);
    }
    if (!why.empty()) {
        engine::Log::Warning("Data folder " + folder.string() + " cannot be written (" + why +
                             "); the game runs, but nothing will be saved");
    }
}

// One program per data folder: a second one would save over the first one's progress. Holding the
// folder alone, the program may also clear the temporary files a killed run left in it.
bool TakeDataFolder(engine::FolderLock& lock, const std::filesystem::path& folder) {
    std::string why;
    if (!lock.Take(folder, &why)) {
        if (lock.heldElsewhere()) {
            std::fprintf(stderr, "olvex: %s; only one olvex can use it at a time\n", why.c_str());
            return false;
        }
        return true;  // a folder that cannot be opened was reported above; the run goes on unsaved
    }
    if (int stale = game::FileService::RemoveStaleTemporaries(folder); stale > 0)
        engine::Log::Info("Removed " + std::to_string(stale) + " temporary files a stopped run left in " +
                          folder.string());
    return true;
}

// The links the game takes are olvex2://ID: an ID of letters, digits, '-' and '_'.
bool IsGameLink(std::string_view link) {
    constexpr std::string_view scheme = "olvex2://";
    if (!link.starts_with(scheme) || link.size() == scheme.size()) return false;
    for (char c : link.substr(scheme.size())) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

// Ctrl+C and SIGTERM end the run after its current frame, so the world shuts down and saves as on a
// closed window; a second one ends the program at once.
void OnStopSignal(int) { engine::Application::Quit(); }

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitised test build: the system's D-Bus library, which SDL's video start uses, keeps a buffer
// for the life of the process; that is not ours to fix.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

// Reads the content's files in a world of its own, with no data folder and nothing run.
int RunContentCheck() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::World world(std::make_unique<engine::ManualClock>());
    content::RegisterAll(world);
    int files = 0;
    const engine::ContentProblems problems = content::CheckContent(world, &files);
    for (const auto& p : problems) std::printf("%s\n", p.Line().c_str());
    std::printf("Content checked: %d files, %zu problems (%s)\n", files, problems.size(),
                content::ContentFolder().c_str());
    return problems.empty() ? 0 : 1;
}

// Checks a content folder as --check-content does, packs it into the bundle file `out` (named by
// its file name), and adds or replaces that bundle's line in the platform's manifest beside it.
int RunPackBundle(const std::string& folder, const std::string& out, engine::RuntimePlatform platform) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::World world(std::make_unique<engine::ManualClock>());
    content::RegisterAll(world);
    int files = 0;
    const engine::ContentProblems problems = content::CheckContentFolder(world, folder, &files);
    for (const auto& p : problems) std::printf("%s\n", p.Line().c_str());
    if (!problems.empty()) {
        std::printf("Not packed: %zu problems in %s\n", problems.size(), folder.c_str());
        return 1;
    }
    const std::filesystem::path target = out;
    std::string error;
    auto bundle = engine::PackBundleFolder(folder, target.filename().string(), &error);
    const std::string bytes = bundle ? engine::WriteBundle(*bundle, &error) : std::string();
    if (bytes.empty()) {
        std::printf("Not packed: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path manifestPath =
        target.parent_path() / engine::BundleLoader::PlatformBundleName(platform);
    engine::BundleManifest manifest;
    manifest.contentVersion = target.parent_path().filename().string();
    if (auto text = engine::ReadWholeFile(manifestPath)) {
        if (auto old = engine::BundleManifest::Read(*text, &error)) manifest = std::move(*old);
    }
    std::erase_if(manifest.bundles, [&](const auto& b) { return b.name == bundle->name; });
    engine::BundleManifestEntry entry{bundle->name, engine::Sha256Hex(bytes), bytes.size(), {}, {}};
    for (const auto& e : bundle->entries) {
        if (e.kind != engine::BundleEntryKind::Scene) continue;
        if (auto file = engine::SceneFile::Parse(e.data, e.path)) entry.scenes.push_back(file->name());
    }
    manifest.bundles.push_back(std::move(entry));
    if (!engine::WriteFileAtomically(target, bytes) ||
        !engine::WriteFileAtomically(manifestPath, manifest.Write())) {
        return 1;
    }
    std::printf("Packed %d files into %s (%zu bytes)\n", files, target.string().c_str(), bytes.size());
    return 0;
}

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string dataDir, link, scene, packFolder, packOut;
    std::optional<engine::RuntimePlatform> platform;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        const char* flag = argv[i];
        auto text = [&]() -> std::string {
            if (i + 1 >= argc) Refuse(std::string(flag) + " needs a value");
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        } else if (a == "--check-content") {
            return RunContentCheck();
        } else if (a == "--pack-bundle") {
            packFolder = text();
            packOut = text();
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            options.frames = ParseFrames(flag, text().c_str());
        } else if (a == "--seconds") {
            options.seconds = ParseSeconds(flag, text().c_str());
        } else if (a == "--screenshot") {
            options.screenshot = text();
        } else if (a == "--record") {
            options.record = text();
        } else if (a == "--replay") {
            options.replay = text();
        } else if (a == "--quiet") {
            engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        } else if (a == "--data-dir") {
            dataDir = text();
        } else if (a == "--platform") {
            std::string name = text();
            platform = engine::ParseRuntimePlatform(name);
            if (!platform) Refuse("unknown platform " + name + " (see --help)");
        } else if (a == "--link") {
            link = text();
        } else if (a == "--scene") {
            scene = text();
        } else {
            Refuse("unknown option " + std::string(a) + " (see --help)");
        }
    }
    if (!options.screenshot.empty()) CheckWritableFile("--screenshot", options.screenshot);
    if (!packFolder.empty()) {
        return RunPackBundle(packFolder, packOut, platform.value_or(engine::RuntimePlatform::LinuxDesktop));
    }
    if (!options.record.empty()) CheckWritableFile("--record", options.record);
    if (!options.replay.empty() && ::access(options.replay.c_str(), R_OK) != 0)
        Refuse("--replay " + options.replay + ": " + std::strerror(errno));
    InstallStopSignals();

    engine::FolderLock dataFolderLock;  // outlives the world, whose end writes the last preferences
    engine::World world(std::make_unique<engine::ManualClock>());
    auto& services = world.system<engine::Platform>();
    // A relative folder is made absolute here, once, against the folder the program started in.
    if (!dataDir.empty()) services.SetDataFolder(dataDir);
    CheckDataFolder(services.files().dataFolder());
    if (!TakeDataFolder(dataFolderLock, services.files().dataFolder())) return kFolderInUse;
    if (platform) services.device.platform = *platform;
    if (auto* activity = dynamic_cast<engine::DesktopHostActivity*>(&services.hostActivity())) {
        activity->quitHandler = [] { engine::Application::Quit(); };
    }
    if (!link.empty()) {
        if (IsGameLink(link)) {
            services.DeliverIncomingLink(link);
        } else {
            engine::Log::Warning("Link refused: " + link + " (the game takes olvex2://ID)");
        }
    }
    content::RegisterAll(world);
    if (!scene.empty() && !world.scenes().IsRegistered(scene)) {
        std::string names;
        for (const std::string& name : world.scenes().RegisteredNames())
            names += (names.empty() ? "" : ", ") + name;
        engine::Log::Error("--scene: no scene named " + scene + "; the scenes are: " + names);
        return 1;
    }
    if (!(scene.empty() ? world.scenes().LoadScene(0) : world.scenes().LoadScene(scene))) return 1;
    int code = engine::Application::Run(world, options);
    // Where the run ended up, so scripted runs can tell which scene the road reached.
    if (auto* scene = world.scenes().GetActiveScene()) engine::Log::Info("Active scene: " + scene->name());
    return code;
}
