#pragma once
// Letterbox: the black bars of a cinematic and the black overlay a cutscene fades through, driven by
// the animator on the same object (bools "Visible" and "Overlay"). The bars come in a moment after
// they are asked for and go a moment after; with handleUI the game interface leaves with them and
// comes back after them.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class Letterbox : public engine::Component {
public:
    static engine::Ref<Letterbox> instance;

    bool startHidden = false;  // read by the drawing side while it waits for the screen

    void OnCreate() override;
    void OnDestroy() override;

    void Show(bool handleUI);
    void Hide(bool handleUI);
    void FadeToBlack();
    void FadeFromBlack();

    bool showing() const { return _showing; }

private:
    engine::Routine ShowAfterDelay();
    engine::Routine HideAfterDelay(bool handleUI);

    engine::Ref<engine::Animator> _animator;
    bool _showing = false;
};

}  // namespace game
