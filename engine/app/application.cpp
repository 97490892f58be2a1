#include "engine/app/application.hpp"

#include <cmath>

#include "engine/object/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
bool& QuitFlag() {
    static bool quit = false;
    return quit;
}
}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::quitRequested() { return QuitFlag(); }

int Application::Run(World& world, const AppOptions& options) {
    auto* clock = dynamic_cast<ManualClock*>(&world.clock());
    if (!clock) {
        Log::Error("Application: a headless run needs a world on a manual clock");
        return 2;
    }
    int frames = options.frames;
    if (frames < 0 && options.seconds >= 0.0f) {
        frames = static_cast<int>(std::ceil(options.seconds / options.frameSeconds));
    }
    for (int i = 0; (frames < 0 || i < frames) && !QuitFlag(); ++i) {
        clock->Advance(options.frameSeconds);
        world.Step();
    }
    return 0;
}

}  // namespace engine
