/*
 * Carries a title-screen panel from shown to hidden. Show reports the menu open and starts the
 * slide; Hide only starts the slide back, and the tween's end finishes the job through
 * TweenFinished. The title screen therefore hears OnMenuHide when the slide is over, not at the
 * press.
 */
#include "game/screens/title/ui_title_screen_drop_down.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/screens/title/title_screen_manager.hpp"

namespace game {

void UITitleScreenDropDown::OnCreate() {
    sceneObject().SetActive(false);
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    _panel.hideSoundDelay = kHideSoundDelay;
    // A pointer to the virtual member calls a panel's own end of slide.
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(engine::Delegate<>(this, &UITitleScreenDropDown::TweenFinished));
}

void UITitleScreenDropDown::OnFrame() {
    if (world().system<engine::Input>().backPressed()) OnBackButton();
}

void UITitleScreenDropDown::Show() {
    visible = true;
    if (TitleScreenManager::instance) TitleScreenManager::instance->OnMenuShow();
    _panel.Show();
}

void UITitleScreenDropDown::Hide() { _panel.Hide(); }

void UITitleScreenDropDown::TweenFinished() {
    // The end of a slide in must not close the panel, so only a hide goes on.
    if (_panel.hiding()) FinishHide();
}

void UITitleScreenDropDown::FinishHide() {
    _panel.Finished();
    if (TitleScreenManager::instance) TitleScreenManager::instance->OnMenuHide();
    visible = false;
}

}  // namespace game
