#pragma once
// The frame driver: runs a world in a window (frames follow real time; mouse and touch are touches,
// Escape is the back key) or headless on a manual clock (a fixed step per frame), for a number of
// frames or seconds of simulated time, or until something asks the application to quit. It can also
// record the run's input as a demo, and play a demo back headless.
#include <string>

namespace engine {

class World;

struct AppOptions {
    bool headless = false;
    int frames = -1;        // stop after this many frames
    float seconds = -1.0f;  // stop after this much time (simulated headless, real in a window)
    float frameSeconds = 1.0f / 60.0f;
    std::string screenshot;  // write the last frame here as a PNG
    std::string record;      // write the run's input here as a demo
    std::string replay;      // play this demo's input (a headless run, as long as the demo unless bounded)
    std::string title = "olvex";
    int width = 1280, height = 720;  // the window's first size, and the headless screen
};

class Application {
public:
    // The time a headless run lasts when neither frames nor seconds are given (also a window that
    // could not be opened).
    static constexpr float kDefaultHeadlessSeconds = 10.0f;

    // Runs `world` as the options say; returns the process exit code (1 when a picture or a demo
    // could not be written or a demo could not be read). A window that cannot be opened (no
    // display) falls back to a headless run with the headless limits.
    static int Run(World& world, const AppOptions& options);
    // Asks the running loop to stop after the current frame (the quit button, the window's close, a
    // signal: it only sets a lock-free flag, so a signal handler may call it).
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
