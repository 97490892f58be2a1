#pragma once
// The game's window: resizable, with a full-screen toggle. Drawing into it goes through Graphics
// (AttachWindow); its events are read by the input event pump.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RasterTarget;

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; false when there is no display to open it on, with `failure()` saying why.
    // Without SDL_VIDEODRIVER set, only drivers that show something are tried (X11 when DISPLAY is
    // set, Wayland when WAYLAND_DISPLAY is), never SDL's invisible offscreen one.
    bool Open(const std::string& title, int width, int height);
    const std::string& failure() const { return _failure; }
    bool isOpen() const { return _window != nullptr; }
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    // A modal question with a yes and a no button, in front of the window: 1 for yes (Return), 0 for
    // no (Escape), -1 when it was closed otherwise or could not be shown.
    int AskYesNo(const std::string& title, const std::string& message, const std::string& yes,
                 const std::string& no);
    bool fullscreen() const { return _fullscreen; }
    // The drawable size in pixels.
    int width() const;
    int height() const;
    float dpi() const;
    uint32_t id() const;
    // A drawing target on this window's GPU renderer (one per window).
    std::unique_ptr<RasterTarget> CreateTarget();

private:
    void* _window = nullptr;
    bool _fullscreen = false;
    std::string _failure;
};

}  // namespace engine
