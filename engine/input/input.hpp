#pragma once
// Input: touches (mouse presses count as finger 0), keys (Escape is the back key) and typed text.
// The window's event pump and tests feed the same injected queue; each frame's input phase turns
// what was queued into this frame's state, so a press seen in one frame is "down" in that frame only.
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};       // pixels, origin at the bottom left of the screen
    Vector2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key { Escape, Return, Backspace, Space, Tab, Left, Right, Up, Down, F11, Count };

// One queued input event, as the window's event pump, a demo or a test feeds it.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCanceled, KeyDown, KeyUp, Text } kind;
    int fingerId = 0;
    Vector2 position{0.0f};
    Key key = Key::Escape;
    std::string text;
    bool operator==(const InputEvent&) const = default;
};

class Input final : public System {
public:
    explicit Input(World& world);
    int order() const override { return -100; }
    void OnInput() override;

    // --- this frame's state ------------------------------------------------------------------------
    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return _touches; }
    bool GetKey(Key k) const { return _keys[static_cast<int>(k)]; }
    bool GetKeyDown(Key k) const { return _keysDown[static_cast<int>(k)]; }
    bool GetKeyUp(Key k) const { return _keysUp[static_cast<int>(k)]; }
    // The phone's back key.
    bool backPressed() const { return GetKeyDown(Key::Escape); }
    // Text typed this frame.
    const std::string& inputString() const { return _text; }
    // The primary pointer (finger 0 or the mouse).
    bool pointerHeld() const;
    Vector2 pointerPosition() const { return _pointer; }
    // Where a mouse rests with no button down (a window only), for hovering; none before it moves.
    bool mousePresent() const { return _mousePresent; }
    Vector2 mousePosition() const { return _mouse; }
    // The device's acceleration in g along its axes (x right, y up, z out of the screen); zero on a
    // device without a sensor until something sets it.
    Vector3 acceleration{0.0f};

    // The system clipboard: in a window the desktop's own (SDL's), headless only this run's copy.
    void SetClipboardText(const std::string& text);
    const std::string& clipboardText() const { return _clipboard; }

    // --- feeding (the window and tests) -----------------------------------------------------------
    void InjectTouchBegan(int fingerId, Vector2 position);
    void InjectTouchMoved(int fingerId, Vector2 position);
    void InjectTouchEnded(int fingerId, Vector2 position);
    void InjectTouchCanceled(int fingerId);
    void InjectKey(Key key, bool down);
    void InjectText(const std::string& text);
    // The mouse moved with no button down, or left the window.
    void SetMousePosition(Vector2 position) {
        _mouse = position;
        _mousePresent = true;
    }
    void ClearMouse() { _mousePresent = false; }
    void Inject(InputEvent event) { _queue.push_back(std::move(event)); }
    void ClearInjected();
    // What waits for the next input phase (a demo recorder reads it before each frame).
    const std::vector<InputEvent>& queued() const { return _queue; }

private:
    Touch* FindTouch(int fingerId);

    std::vector<InputEvent> _queue;
    std::vector<Touch> _touches;
    bool _keys[static_cast<int>(Key::Count)] = {};
    bool _keysDown[static_cast<int>(Key::Count)] = {};
    bool _keysUp[static_cast<int>(Key::Count)] = {};
    std::string _text;
    Vector2 _pointer{0.0f};
    Vector2 _mouse{0.0f};
    bool _mousePresent = false;
    std::string _clipboard;
};

}  // namespace engine
