#include "game/screens/letterbox.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

engine::Ref<Letterbox> Letterbox::instance;

void Letterbox::OnCreate() {
    instance = this;
    _animator = GetComponent<engine::Animator>();
}

void Letterbox::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void Letterbox::Show(bool handleUI) {
    if (_showing) return;
    _showing = true;
    if (handleUI && GameScreen::instance) GameScreen::instance->HideGameUI();
    StartRoutine(ShowAfterDelay());
}

engine::Routine Letterbox::ShowAfterDelay() {
    co_await engine::Seconds(0.15f);
    if (_showing && _animator) _animator->SetBool("Visible", true);
}

void Letterbox::Hide(bool handleUI) {
    if (!_showing) return;
    _showing = false;
    StartRoutine(HideAfterDelay(handleUI));
}

engine::Routine Letterbox::HideAfterDelay(bool handleUI) {
    co_await engine::Seconds(0.1f);
    if (_showing) co_return;
    if (_animator) _animator->SetBool("Visible", false);
    if (!handleUI) co_return;
    co_await engine::Seconds(0.25f);
    if (!_showing && GameScreen::instance && time().timeScale != 0) GameScreen::instance->ShowGameUI();
}

void Letterbox::FadeToBlack() {
    if (_animator) _animator->SetBool("Overlay", _showing);
}

void Letterbox::FadeFromBlack() {
    if (_animator) _animator->SetBool("Overlay", false);
}

}  // namespace game
