/*
 * Turns queued input events into one frame's touches, key flags and typed text. The Inject methods
 * only append to _queue, so what they add reaches the frame's state once OnInput runs. OnInput
 * first ages last frame's state, then replays the queue over it in arrival order, and last
 * refreshes the pointer position. The clipboard stays outside this cycle and changes at once.
 */
#include "engine/input/input.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

Input::Input(World&) {}

// The result points into _touches, so it must be used before the list grows or shrinks. Null means
// the finger is not tracked, and OnInput then ignores its moves, ends and cancels.
Touch* Input::FindTouch(int fingerId) {
    for (auto& t : _touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// A touch that ended this frame stays listed until the next OnInput, so the phase has to be
// checked, not just the count.
bool Input::pointerHeld() const {
    return std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

void Input::OnInput() {
    // Touches that ended last frame are gone; the rest stand still unless an event moves them.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }
    // Only the edge flags are reset. _keys carries over, which keeps a held key down without
    // further events.
    std::fill(std::begin(_keysDown), std::end(_keysDown), false);
    std::fill(std::begin(_keysUp), std::end(_keysUp), false);
    _text.clear();

    std::vector<InputEvent> events;
    events.swap(_queue);
    for (auto& e : events) {
        using Kind = InputEvent::Kind;
        switch (e.kind) {
            case Kind::TouchBegan: {
                Touch* t = FindTouch(e.fingerId);
                // An id that is still listed, such as a finger that ended earlier in this batch,
                // has its entry overwritten, so no id is listed twice.
                if (!t) {
                    _touches.push_back({});
                    t = &_touches.back();
                }
                *t = Touch{e.fingerId, e.position, Vector2(0.0f), TouchPhase::Began, 1};
                break;
            }
            case Kind::TouchMoved:
                if (Touch* t = FindTouch(e.fingerId)) {
                    // Adds up over several moves in one frame: from x = 10, moves to 14 and then
                    // 20 give 4 + 6 = 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // Began outlasts a move in the same frame, so the start of a touch is not lost
                    // to readers of the phase.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case Kind::TouchEnded:
                if (Touch* t = FindTouch(e.fingerId)) {
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case Kind::TouchCanceled:
                if (Touch* t = FindTouch(e.fingerId)) t->phase = TouchPhase::Canceled;
                break;
            case Kind::KeyDown: {
                int k = static_cast<int>(e.key);
                // A repeated KeyDown for a held key raises no new edge. A press and release in one
                // batch set both edge flags and leave _keys false.
                if (!_keys[k]) _keysDown[k] = true;
                _keys[k] = true;
                break;
            }
            case Kind::KeyUp: {
                int k = static_cast<int>(e.key);
                if (_keys[k]) _keysUp[k] = true;
                _keys[k] = false;
                break;
            }
            case Kind::Text:
                _text += e.text;
                break;
        }
    }
    // The queue keeps its room for the next frame's events.
    events.clear();
    if (_queue.empty()) _queue.swap(events);
    // With no touches listed, the pointer keeps its last position.
    if (!_touches.empty()) _pointer = _touches.front().position;
}

void Input::InjectTouchBegan(int fingerId, Vector2 position) {
    // Key::Escape only fills the field here, as OnInput reads the key for KeyDown and KeyUp alone.
    _queue.push_back({InputEvent::Kind::TouchBegan, fingerId, position, Key::Escape, {}});
}
void Input::InjectTouchMoved(int fingerId, Vector2 position) {
    _queue.push_back({InputEvent::Kind::TouchMoved, fingerId, position, Key::Escape, {}});
}
void Input::InjectTouchEnded(int fingerId, Vector2 position) {
    _queue.push_back({InputEvent::Kind::TouchEnded, fingerId, position, Key::Escape, {}});
}
void Input::InjectTouchCanceled(int fingerId) {
    _queue.push_back({InputEvent::Kind::TouchCanceled, fingerId, Vector2(0.0f), Key::Escape, {}});
}
void Input::InjectKey(Key key, bool down) {
    _queue.push_back({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, Vector2(0.0f), key, {}});
}
void Input::InjectText(const std::string& text) {
    _queue.push_back({InputEvent::Kind::Text, 0, Vector2(0.0f), Key::Escape, text});
}
void Input::ClearInjected() { _queue.clear(); }

void Input::SetClipboardText(const std::string& text) {
    _clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
