#pragma once
// UITitleScreenDropDown: a panel of the title screen that slides in over the dark cover. It tells the
// title screen when it opens and when it has closed, so that the back key closes the panel instead of
// quitting the game; the back key on an open panel calls OnBackButton.
#include "engine/object/component.hpp"
#include "game/interface/sliding_panel.hpp"

namespace game {

class UITitleScreenDropDown : public engine::Component {
public:
    static constexpr float kHideSoundDelay = 0.5f;

    bool visible = false;  // from Show to the end of the hide slide

    void OnCreate() override;
    void OnFrame() override;

    virtual void Show();
    virtual void Hide();
    virtual void TweenFinished();
    virtual void OnBackButton() { Hide(); }

    bool hiding() const { return _panel.hiding(); }

    static void RegisterEntryPoints(engine::EntryPoints<UITitleScreenDropDown> e) {
        e.add("Show", &UITitleScreenDropDown::Show);
        e.add("Hide", &UITitleScreenDropDown::Hide);
        e.add("TweenFinished", &UITitleScreenDropDown::TweenFinished);
    }

protected:
    // The slide's end after a hide, as the base takes it: the panel off and the title screen told.
    void FinishHide();
    SlidingPanel _panel;
};

}  // namespace game
