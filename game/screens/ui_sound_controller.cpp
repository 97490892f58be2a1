/*
 * Takes menu sound requests by name, at once or after a delay in real seconds, and appends them to
 * _played, which starts one real second after the controller does.
 */
#include "game/screens/ui_sound_controller.hpp"

namespace game {

engine::Ref<UISoundController> UISoundController::instance;

void UISoundController::OnCreate() { instance = engine::Ref<UISoundController>(this); }

void UISoundController::OnStart() { StartRoutine(BecomeReady()); }

void UISoundController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

engine::Routine UISoundController::BecomeReady() {
    co_await engine::RealSeconds(1.0f);
    _ready = true;
}

void UISoundController::PlayErrorSound(float delay) { Play("Error", delay); }
void UISoundController::PlayMenuShowSound(float delay) { Play("MenuShow", delay); }
void UISoundController::PlayMenuHideSound(float delay) { Play("MenuHide", delay); }
void UISoundController::PlayBarShowSound(float delay) { Play("BarShow", delay); }
void UISoundController::PlayBarHideSound(float delay) { Play("BarHide", delay); }

void UISoundController::Play(std::string sound, float delay) {
    if (delay <= 0) {
        PlayNow(sound);
    } else {
        StartRoutine(PlayLater(std::move(sound), delay));
    }
}

// Takes the name by value, so the routine owns its text across the wait.
engine::Routine UISoundController::PlayLater(std::string sound, float delay) {
    co_await engine::RealSeconds(delay);
    PlayNow(sound);
}

void UISoundController::PlayNow(const std::string& sound) {
    // Tested when the sound is due, not when it is asked for: a request 0.5 seconds after the
    // start with a delay of 1 passes.
    if (!_ready) return;
    _played.push_back(sound);
}

}  // namespace game
