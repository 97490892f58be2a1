#include "engine/app/application.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "engine/app/world_presses.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/input/demo.hpp"
#include "engine/input/event_pump.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/host_activity.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Set from signal handlers too, so it must be lock-free.
std::atomic<bool> gQuit{false};
static_assert(std::atomic<bool>::is_always_lock_free);

int SaveScreenshotIfAsked(World& world, const AppOptions& options) {
    if (options.screenshot.empty()) return 0;
    return world.system<Graphics>().SaveScreenshot(options.screenshot) ? 0 : 1;
}

// The demo side of a run: what is recorded, and what is played back, frame by frame.
class DemoSession {
public:
    bool Open(const AppOptions& options) {
        _recordPath = options.record;
        if (!_recordPath.empty()) _recorder.emplace();
        if (options.replay.empty()) return true;
        std::string error;
        auto demo = Demo::Load(options.replay, error);
        if (!demo) {
            Log::Error("Demo " + options.replay + ": " + error);
            return false;
        }
        _player.emplace(std::move(*demo));
        return true;
    }
    bool replaying() const { return _player.has_value(); }
    int replayFrames() const { return _player ? _player->demo().frames : 0; }
    // Before frame `frame` is stepped: the demo's input goes into the queue, then the queue is noted.
    void BeforeStep(int frame, World& world) {
        if (_player) _player->Feed(frame, world);
        if (_recorder) _recorder->Capture(frame, world);
    }
    // After the last frame; false when the recording could not be written.
    bool Finish(int frames) {
        if (!_recorder) return true;
        _recorder->Finish(frames);
        std::string error;
        if (!_recorder->demo().Save(_recordPath, error)) {
            Log::Error("Demo " + _recordPath + ": " + error);
            return false;
        }
        Log::Info("Demo written to " + _recordPath + " (" + std::to_string(frames) + " frames)");
        return true;
    }

private:
    std::string _recordPath;
    std::optional<DemoRecorder> _recorder;
    std::optional<DemoPlayer> _player;
};

int Finish(World& world, const AppOptions& options, DemoSession& demo, int frames) {
    int code = SaveScreenshotIfAsked(world, options);
    if (!demo.Finish(frames)) code = 1;
    return code;
}

int RunHeadless(World& world, const AppOptions& options, DemoSession& demo) {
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
    int i = 0;
    for (; (frames < 0 || i < frames) && !gQuit; ++i) {
        if (wantPicture && i == frames - 1) graphics.SetCaptureScreen(true);
        demo.BeforeStep(i, world);
        clock.Advance(options.frameSeconds);
        world.Step();
    }
    return Finish(world, options, demo, i);
}

// While the window is open, the game's dialogs are shown in front of it and its full-screen flag
// drives it; the answer reaches the game at the start of the next frame, as a phone's would.
void ConnectPlatform(Platform& platform, Window* window) {
    auto* desktop = dynamic_cast<DesktopHostActivity*>(&platform.hostActivity());
    if (!window) {
        if (desktop) desktop->dialogPresenter = nullptr;
        platform.display.applyFullScreen = nullptr;
        return;
    }
    if (desktop) {
        desktop->dialogPresenter = [window, &platform](AlertDialog dialog) {
            const int pressed = window->AskYesNo(dialog.title, dialog.message,
                                                 dialog.positiveText.empty() ? "Yes" : dialog.positiveText,
                                                 dialog.negativeText.empty() ? "No" : dialog.negativeText);
            const auto answer = pressed == 1   ? AlertDialog::Answer::Positive
                                : pressed == 0 ? AlertDialog::Answer::Negative
                                               : AlertDialog::Answer::Dismissed;
            Log::Info(std::string("Host activity: dialog answered ") + (pressed == 1   ? "yes"
                                                                        : pressed == 0 ? "no"
                                                                                       : "by closing it"));
            // A phone runs the answer on its interface thread; elsewhere it reaches the next frame.
            if (platform.device.platform == RuntimePlatform::Android) {
                if (auto* host = dynamic_cast<DesktopHostActivity*>(&platform.hostActivity()))
                    host->DeliverOnInterfaceThread(std::move(dialog), answer);
            } else {
                platform.mainThread().Post([dialog = std::move(dialog), answer] { dialog.Deliver(answer); });
            }
        };
    }
    platform.display.applyFullScreen = [window](bool on) {
        window->SetFullscreen(on);
        return window->fullscreen();
    };
    platform.display.NoteFullScreen(window->fullscreen());
}

int RunWindowed(World& world, const AppOptions& options, DemoSession& demo, bool& fellBack) {
    Window window;
    std::unique_ptr<RasterTarget> target;
    if (window.Open(options.title, options.width, options.height)) target = window.CreateTarget();
    if (!target) {
        fellBack = true;
        std::string why = window.isOpen() ? "no renderer for the window" : window.failure();
        std::string limit = options.frames < 0 && options.seconds < 0.0f
                                ? " for " +
                                      std::to_string(static_cast<int>(Application::kDefaultHeadlessSeconds)) +
                                      " seconds"
                                : "";
        Log::Warning("No display for a window (" + why + "); running headless" + limit);
        return 0;
    }
    Graphics& graphics = world.system<Graphics>();
    graphics.SetDpi(window.dpi());
    graphics.AttachWindow(std::move(target));
    EventPump pump(world, window);
    Platform& platform = world.system<Platform>();
    ConnectPlatform(platform, &window);
    // Only a windowed run plays sound; headless runs and tests never open a device.
    AudioMixer& mixer = world.system<AudioMixer>();
    mixer.OpenDevice();
    auto& clock = static_cast<ManualClock&>(world.clock());
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    // A recorded run steps as a replay will, a fixed 60th of a second a frame, so the replay meets
    // every touch in the same frame of the same scene; other windowed runs follow real time.
    const bool fixedSteps = !options.record.empty();
    const auto pace = fixedSteps ? std::chrono::duration_cast<Steady::duration>(
                                       std::chrono::duration<double>(options.frameSeconds))
                                 : std::chrono::milliseconds(8);
    // A window's picture is kept only for the frame that will be written (every frame when the end
    // is not known in advance).
    const bool wantPicture = !options.screenshot.empty();
    if (wantPicture && options.frames < 0) graphics.SetCaptureScreen(true);
    double elapsed = 0.0;
    int i = 0;
    for (; (options.frames < 0 || i < options.frames) && !gQuit; ++i) {
        if (options.seconds >= 0.0f && elapsed >= options.seconds) break;
        if (!pump.Pump()) break;
        platform.display.NoteFullScreen(window.fullscreen());  // the player may have pressed F11
        if (wantPicture && i == options.frames - 1) graphics.SetCaptureScreen(true);
        auto now = Steady::now();
        // The clock follows real time; a long stall (a dragged window) counts as one slow frame.
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        dt = fixedSteps ? options.frameSeconds : std::clamp(dt, 0.0, 0.25);
        elapsed += dt;
        demo.BeforeStep(i, world);
        clock.Advance(dt);
        world.Step();
        // Without vertical sync (a software window) frames would spin; about 120 a second is plenty
        // (60 when recording).
        auto spent = Steady::now() - now;
        if (spent < pace) std::this_thread::sleep_for(pace - spent);
    }
    int code = Finish(world, options, demo, i);
    mixer.CloseDevice();
    ConnectPlatform(platform, nullptr);
    graphics.AttachWindow(nullptr);
    return code;
}

}  // namespace

void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }

int Application::Run(World& world, const AppOptions& options) {
    if (!dynamic_cast<ManualClock*>(&world.clock())) {
        Log::Error("Application: the frame driver needs a world on a manual clock");
        return 2;
    }
    DemoSession demo;
    if (!demo.Open(options)) return 2;
    world.system<WorldPresses>();  // presses away from the interface reach the objects pressed
    AppOptions run = options;
    if (demo.replaying()) {
        // A demo is played back headless at the fixed step, as long as it was recorded unless bounded.
        run.headless = true;
        if (run.frames < 0 && run.seconds < 0.0f) run.frames = demo.replayFrames();
    }
    if (!run.headless) {
        bool fellBack = false;
        int code = RunWindowed(world, run, demo, fellBack);
        if (!fellBack) return code;
    }
    if (run.frames < 0 && run.seconds < 0.0f) run.seconds = kDefaultHeadlessSeconds;
    return RunHeadless(world, run, demo);
}

}  // namespace engine
