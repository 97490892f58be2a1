/*
 * Drains the SDL event queue and turns it into engine input, application focus and pause changes,
 * and screen resizes. Pump converts positions to drawable pixels with the origin at the bottom
 * left before injecting them. Between calls it remembers which SDL finger has which small id,
 * whether the left button is held and whether the window is minimised, so later events can be
 * matched to earlier ones.
 */
#include "engine/input/event_pump.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Returns false and leaves `out` unset for keys the engine has no value for. The system back
// button counts as Escape and keypad Enter as Return.
bool MapKey(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            out = Key::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = Key::Return;
            return true;
        case SDLK_BACKSPACE:
            out = Key::Backspace;
            return true;
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_TAB:
            out = Key::Tab;
            return true;
        case SDLK_LEFT:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
            out = Key::Right;
            return true;
        case SDLK_UP:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
            out = Key::Down;
            return true;
        case SDLK_F11:
            out = Key::F11;
            return true;
        default:
            return false;
    }
}

}  // namespace

// SDL finger ids can be large, so each finger gets a small id for as long as it is down. With
// `create` false an unknown finger gives -1, which the callers filter out with id > 0.
int EventPump::FingerFor(int64_t sdlFinger, bool create) {
    auto it = _fingers.find(sdlFinger);
    if (it != _fingers.end()) return it->second;
    if (!create) return -1;
    // The lowest free id from 1 up; 0 is the mouse.
    int id = 1;
    // Tries ids upwards until no finger holds one: with 1 and 3 in use, 1 is taken and 2 is
    // returned.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : _fingers) taken = taken || v == id;
        if (!taken) break;
    }
    _fingers[sdlFinger] = id;
    return id;
}

bool EventPump::Pump() {
    Input& input = _world.system<Input>();
    Graphics& graphics = _world.system<Graphics>();
    // Read once per call, so a resize handled in the loop below changes the conversion from the
    // next call on.
    const float w = static_cast<float>(graphics.screenWidth()),
                h = static_cast<float>(graphics.screenHeight());
    // Mouse positions are in window points; the screen is in drawable pixels.
    float sx = 1.0f, sy = 1.0f;
    // On a high-density display, a window 800 points wide with 1600 pixels gives sx = 2. Without a
    // window, or with a size of zero, the scale stays 1 and nothing is divided by zero.
    if (SDL_Window* sdlWindow = SDL_GetWindowFromID(_window.id())) {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(sdlWindow, &winW, &winH);
        if (winW > 0 && winH > 0) {
            sx = w / static_cast<float>(winW);
            sy = h / static_cast<float>(winH);
        }
    }
    auto mouse = [&](int x, int y) {
        // SDL counts y down from the top, so it is flipped: with h = 720 and sy = 1, y = 100
        // becomes 620.
        return Vector2(static_cast<float>(x) * sx, h - static_cast<float>(y) * sy);
    };

    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        open = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _world.SetApplicationFocused(true);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        input.ClearMouse();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The release may go to another window, so a held press is canceled here.
                        // Clearing the flag also makes a late button-up do nothing.
                        if (_mouseDown) input.InjectTouchCanceled(0);
                        _mouseDown = false;
                        _world.SetApplicationFocused(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _minimised = true;
                        _world.SetApplicationPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // These events also come without a minimise before them, for example when
                        // a window is maximised, so only a minimised window resumes the
                        // application.
                        if (_minimised) _world.SetApplicationPaused(false);
                        _minimised = false;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        graphics.SetScreenSize(_window.width(), _window.height());
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report touches as mouse events under this id. Skipping them keeps
                // one touch from arriving both as finger 0 and as its own finger.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    _mouseDown = true;
                    input.InjectTouchBegan(0, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (_mouseDown)
                    input.InjectTouchMoved(0, mouse(e.motion.x, e.motion.y));
                else
                    input.SetMousePosition(mouse(e.motion.x, e.motion.y));  // hovering
                break;
            case SDL_MOUSEBUTTONUP:
                if (_mouseDown && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    _mouseDown = false;
                    input.InjectTouchEnded(0, mouse(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                // Touch positions run from 0 to 1 across the window, so they are scaled by the
                // screen size directly, without sx and sy. A y of 0.25 on a 720-pixel screen
                // becomes 540.
                input.InjectTouchBegan(FingerFor(e.tfinger.fingerId, true),
                                       {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
                break;
            case SDL_FINGERMOTION: {
                int id = FingerFor(e.tfinger.fingerId, false);
                if (id > 0) input.InjectTouchMoved(id, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
                break;
            }
            case SDL_FINGERUP: {
                int id = FingerFor(e.tfinger.fingerId, false);
                if (id > 0) input.InjectTouchEnded(id, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
                // Frees the id for the next finger, after the end event has used it.
                _fingers.erase(e.tfinger.fingerId);
                break;
            }
            case SDL_KEYDOWN: {
                Key k;
                // Auto-repeat is dropped, so holding a key gives one key-down.
                if (e.key.repeat || !MapKey(e.key.keysym.sym, k)) break;
                if (k == Key::F11) _window.ToggleFullscreen();
                input.InjectKey(k, true);
                break;
            }
            case SDL_KEYUP: {
                Key k;
                if (MapKey(e.key.keysym.sym, k)) input.InjectKey(k, false);
                break;
            }
            case SDL_TEXTINPUT:
                input.InjectText(e.text.text);
                break;
            default:
                break;
        }
    }
    // A close request does not cut the loop short; the events queued behind it are still handled.
    return open;
}

}  // namespace engine
