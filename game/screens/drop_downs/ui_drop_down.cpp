/*
 * Runs a panel that slides in and out by a tween on its own object. Showing it stops time and
 * hides the game's display, while Hide only starts the slide away. The way back to play waits for
 * TweenFinished, which the tween's end calls.
 */
#include "game/screens/drop_downs/ui_drop_down.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIDropDown::Created() {
    sceneObject().SetActive(false);
    TakeTween();
}

void UIDropDown::TakeTween() {
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    _panel.hideSoundDelay = 0.5f;
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(engine::Delegate<>(this, &UIDropDown::TweenFinished));
}

void UIDropDown::OnFrame() {
    if (world().system<engine::Input>().backPressed()) OnBackButton();
}

void UIDropDown::Show() {
    if (auto* screen = GameScreen::instance.get()) {
        screen->SetTimeScale(0);
        screen->HideGameUI();
        screen->SetDimmer(true);
    }
    _panel.Show();
}

void UIDropDown::Hide() { _panel.Hide(); }

void UIDropDown::TweenFinished() {
    // The tween's end is not enough by itself: play comes back only when the panel reports the
    // slide as finished.
    if (!_panel.Finished()) return;
    if (showGameScreenOnHide && GameScreen::instance) {
        GameScreen::instance->ShowGameUI();
        GameScreen::instance->SetDimmer(false);
    }
}

void UIDropDown::DescribeFields(engine::Fields<UIDropDown> f) {
    f.add("showGameScreenOnHide", &UIDropDown::showGameScreenOnHide);
}

}  // namespace game
