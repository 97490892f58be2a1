#pragma once
// The frame driver: runs a world in a window (frames follow real time; mouse and touch are touches,
// Escape is the back key) or headless on a manual clock (a fixed step per frame), for a number of
// frames or seconds of simulated time, or until something asks the application to quit.
#include <string>

namespace engine {

class World;

struct AppOptions {
    bool headless = false;
    int frames = -1;        // stop after this many frames
    float seconds = -1.0f;  // stop after this much simulated time (headless)
    float frameSeconds = 1.0f / 60.0f;
    std::string screenshot;  // write the last frame here as a PNG
    std::string title = "olvex";
    int width = 1280, height = 720;  // the window's first size, and the headless screen
};

class Application {
public:
    // Runs `world` as the options say; returns the process exit code. A window that cannot be
    // opened (no display) falls back to a headless run of 10 seconds unless frames or seconds are given.
    static int Run(World& world, const AppOptions& options);
    // Asks the running loop to stop after the current frame (the quit button, the window's close).
    static void Quit();
    static bool quitRequested();

private:
    static int RunHeadless(World& world, const AppOptions& options);
    static int RunWindowed(World& world, const AppOptions& options, bool& fellBack);
};

}  // namespace engine
