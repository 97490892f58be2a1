#pragma once
// The frame driver: runs a world headless on a manual clock (a fixed step per frame), for a number
// of frames or seconds of simulated time, or until something asks the application to quit.
#include <string>

namespace engine {

class World;

struct AppOptions {
    bool headless = false;
    int frames = -1;           // stop after this many frames (headless)
    float seconds = -1.0f;     // stop after this much simulated time (headless)
    float frameSeconds = 1.0f / 60.0f;
    std::string screenshot;    // write the last frame here as a PNG
};

class Application {
public:
    // Runs `world` as the options say; returns the process exit code.
    static int Run(World& world, const AppOptions& options);
    // Asks the running loop to stop after the current frame (the quit button, the window's close).
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
