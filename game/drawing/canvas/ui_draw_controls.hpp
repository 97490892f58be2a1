#pragma once
// UIDrawControls: the Done/Undo bar of the drawing screen. It slides in after a stroke ends and out
// when one begins; a show that comes within a quarter second of a hide waits until that has passed,
// so a quick next stroke does not make the bar flicker. The canvas runs with game time stopped, so
// the hold-off counts real time.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class TweenPosition;
}

namespace game {

class UIDrawControls : public engine::Component {
public:
    static engine::Ref<UIDrawControls> instance;
    static constexpr float kHoldOff = 0.25f;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void Complete();  // Done
    void Undo();

    bool needToShow() const { return _needToShow; }
    float justHidCounter() const { return _justHidCounter; }

    static void RegisterEntryPoints(engine::EntryPoints<UIDrawControls> e) {
        e.add("Show", &UIDrawControls::Show);
        e.add("Hide", &UIDrawControls::Hide);
        e.add("Complete", &UIDrawControls::Complete);
        e.add("Undo", &UIDrawControls::Undo);
    }

private:
    void SlideIn();

    engine::Ref<engine::TweenPosition> _tweenPosition;
    float _justHidCounter = 0;
    bool _needToShow = false;
};

}  // namespace game
