#pragma once
// Reads the window's events into the input queue: the left mouse button is finger 0, touches are
// fingers 1 and up, Escape is the back key, typed text arrives as text. Minimising pauses the
// application, losing focus unfocuses it, resizing changes the screen size and F11 toggles full screen.
#include <cstdint>
#include <map>

namespace engine {

class World;
class Window;

class EventPump {
public:
    EventPump(World& world, Window& window) : _world(world), _window(window) {}
    // Handles every waiting event; false once the window was asked to close.
    bool Pump();

private:
    int FingerFor(int64_t sdlFinger, bool create);
    World& _world;
    Window& _window;
    std::map<int64_t, int> _fingers;
    bool _mouseDown = false;
    bool _minimised = false;
};

}  // namespace engine
