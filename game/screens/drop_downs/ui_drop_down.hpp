#pragma once
// UIDropDown: a notice or question that slides down over the level, stops time while it is up and,
// once slid away, hands the level back to play. Kinds override the steps below; each step is virtual
// so the tween's end and the back key reach a kind's own version.
#include "engine/object/component.hpp"
#include "game/interface/sliding_panel.hpp"

namespace game {

class UIDropDown : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIDropDown> f);
    bool showGameScreenOnHide = true;  // the end of the hide returns to play

    void OnCreate() final { Created(); }
    void OnFrame() override;

    // The creation step: the panel starts off, its slide taken from its own object.
    virtual void Created();
    virtual void Show();
    virtual void Hide();
    virtual void TweenFinished();
    virtual void OnBackButton() { Hide(); }

    bool hiding() const { return _panel.hiding(); }
    float factor() const { return _panel.factor(); }

    static void RegisterEntryPoints(engine::EntryPoints<UIDropDown> e) {
        e.add("Show", &UIDropDown::Show);
        e.add("Hide", &UIDropDown::Hide);
    }

protected:
    // Takes the slide and listens for its end, leaving the panel's object as it is.
    void TakeTween();

    SlidingPanel _panel;
};

}  // namespace game
