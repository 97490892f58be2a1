#pragma once
// SlidingPanel: the show and hide of a panel that slides on a position tween. Show switches the
// panel's object on and slides it in, with the menu-show sound only when it starts from mostly out
// (factor below 0.5); Hide slides it out, with the menu-hide sound (after `hideSoundDelay` seconds of
// real time) only when it starts from mostly in, and is ignored while a hide is under way. The
// tween's end switches the object off only after a hide. A panel already in or out slides silently.
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
}  // namespace engine

namespace game {

class SlidingPanel {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::TweenPosition> tween;
    float hideSoundDelay = 0.0f;

    void Show();
    // False when a hide was already under way (nothing done).
    bool Hide();
    // Call when the tween finishes: true when that was the end of a hide (the panel is then off).
    bool Finished();

    bool hiding() const { return _hiding; }
    float factor() const;

private:
    bool _hiding = false;
};

}  // namespace game
