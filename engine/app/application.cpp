#include "engine/app/application.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/audio_mixer.hpp"
#include "engine/input/event_pump.hpp"
#include "engine/object/log.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
bool& QuitFlag() {
    static bool quit = false;
    return quit;
}

int SaveScreenshotIfAsked(World& world, const AppOptions& options) {
    if (options.screenshot.empty()) return 0;
    return world.system<Graphics>().SaveScreenshot(options.screenshot) ? 0 : 1;
}
}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::quitRequested() { return QuitFlag(); }

int Application::Run(World& world, const AppOptions& options) {
    if (!dynamic_cast<ManualClock*>(&world.clock())) {
        Log::Error("Application: the frame driver needs a world on a manual clock");
        return 2;
    }
    if (options.headless) return RunHeadless(world, options);
    bool fellBack = false;
    int code = RunWindowed(world, options, fellBack);
    if (!fellBack) return code;
    Log::Warning("Application: no window could be opened; running headless");
    AppOptions headless = options;
    headless.headless = true;
    if (headless.frames < 0 && headless.seconds < 0) headless.seconds = 10.0f;
    return RunHeadless(world, headless);
}

int Application::RunHeadless(World& world, const AppOptions& options) {
    auto& clock = static_cast<ManualClock&>(world.clock());
    Graphics& graphics = world.system<Graphics>();
    graphics.SetScreenSize(options.width, options.height);
    int frames = options.frames;
    if (frames < 0 && options.seconds >= 0.0f) {
        frames = static_cast<int>(std::ceil(options.seconds / options.frameSeconds));
    }
    // Headless frames are drawn only when a picture is wanted, and then only the last one.
    const bool wantPicture = !options.screenshot.empty();
    if (wantPicture && frames < 0) graphics.SetCaptureScreen(true);
    for (int i = 0; (frames < 0 || i < frames) && !QuitFlag(); ++i) {
        if (wantPicture && i == frames - 1) graphics.SetCaptureScreen(true);
        clock.Advance(options.frameSeconds);
        world.Step();
    }
    return SaveScreenshotIfAsked(world, options);
}

int Application::RunWindowed(World& world, const AppOptions& options, bool& fellBack) {
    Window window;
    if (!window.Open(options.title, options.width, options.height)) {
        fellBack = true;
        return 0;
    }
    auto target = window.CreateTarget();
    if (!target) {
        fellBack = true;
        return 0;
    }
    Graphics& graphics = world.system<Graphics>();
    graphics.SetDpi(window.dpi());
    graphics.AttachWindow(std::move(target));
    EventPump pump(world, window);
    // Only a windowed run plays sound; headless runs and tests never open a device.
    AudioMixer& mixer = world.system<AudioMixer>();
    if (!mixer.OpenDevice()) Log::Warning("Application: no audio device; playing silently");
    auto& clock = static_cast<ManualClock&>(world.clock());
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    // A window's picture is kept only for the frame that will be written (every frame when the end
    // is not known in advance).
    const bool wantPicture = !options.screenshot.empty();
    if (wantPicture && options.frames < 0) graphics.SetCaptureScreen(true);
    for (int i = 0; (options.frames < 0 || i < options.frames) && !QuitFlag(); ++i) {
        if (!pump.Pump()) break;
        if (wantPicture && i == options.frames - 1) graphics.SetCaptureScreen(true);
        auto now = Steady::now();
        // The clock follows real time; a long stall (a dragged window) counts as one slow frame.
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        clock.Advance(std::clamp(dt, 0.0, 0.25));
        world.Step();
        // Without vertical sync (a software window) frames would spin; about 120 a second is plenty.
        auto spent = Steady::now() - now;
        if (spent < std::chrono::milliseconds(8))
            std::this_thread::sleep_for(std::chrono::milliseconds(8) - spent);
    }
    int code = SaveScreenshotIfAsked(world, options);
    mixer.CloseDevice();
    graphics.AttachWindow(nullptr);
    return code;
}

}  // namespace engine
