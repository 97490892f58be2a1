#include "engine/render/window.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/object/log.hpp"
#include "engine/render/raster_target.hpp"

namespace engine {

Window::Window() = default;

Window::~Window() {
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    // SDL's video stays up for the rest of the process: stopping it unloads the display server's
    // libraries, and the leak checker then takes what they still hold for memory lost by the program,
    // failing a sanitised run that ended cleanly. A later window starts on the same video system.
}

namespace {
// The video drivers worth trying for a window the player can see, from the environment.
std::string VisibleDrivers(std::string& display) {
    std::string drivers;
    auto add = [&](const char* variable, const char* driver) {
        const char* value = std::getenv(variable);
        if (!value || !*value) return;
        if (!drivers.empty()) {
            drivers += ',';
            display += ", ";
        }
        drivers += driver;
        display += std::string(variable) + "=" + value;
    };
    add("DISPLAY", "x11");
    add("WAYLAND_DISPLAY", "wayland");
    return drivers;
}
}  // namespace

bool Window::Open(const std::string& title, int width, int height) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    std::string display;
    if (!chosen || !*chosen) {
        // Without a display server there is nothing to open; asking the video drivers anyway is slow,
        // and SDL would settle for its offscreen driver: a window no one sees, running forever.
        std::string drivers = VisibleDrivers(display);
        if (drivers.empty()) {
            _failure = "DISPLAY and WAYLAND_DISPLAY are unset";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    } else {
        display = std::string("SDL_VIDEODRIVER=") + chosen;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _failure = "cannot open " + display + ": " + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        _failure = "cannot open a window on " + display + ": " + SDL_GetError();
        return false;
    }
    _window = w;
    SDL_StartTextInput();
    return true;
}

void Window::ToggleFullscreen() { SetFullscreen(!_fullscreen); }

void Window::SetFullscreen(bool on) {
    if (!_window || on == _fullscreen) return;
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
        0)
        _fullscreen = on;
}

int Window::AskYesNo(const std::string& title, const std::string& message, const std::string& yes,
                     const std::string& no) {
    // Return answers yes and Escape closes, as a phone's dialog does with its back key.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    };
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION,
                                  static_cast<SDL_Window*>(_window),
                                  title.c_str(),
                                  message.c_str(),
                                  2,
                                  buttons,
                                  nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) return -1;
    return pressed;
}

int Window::width() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSizeInPixels(static_cast<SDL_Window*>(_window), &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    if (_window) SDL_GetWindowSizeInPixels(static_cast<SDL_Window*>(_window), &w, &h);
    return h;
}

float Window::dpi() const {
    float d = 0;
    if (_window &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(_window)), &d, nullptr,
                          nullptr) == 0 &&
        d > 0) {
        return d;
    }
    return 96.0f;
}

uint32_t Window::id() const { return _window ? SDL_GetWindowID(static_cast<SDL_Window*>(_window)) : 0; }

std::unique_ptr<RasterTarget> Window::CreateTarget() {
    return _window ? RasterTarget::CreateForWindow(_window) : nullptr;
}

}  // namespace engine
