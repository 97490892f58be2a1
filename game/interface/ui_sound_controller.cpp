/*
 * Routes the interface's sound requests through one path. Each public method hands a name and a
 * clip to Play, which drops the request until BecomeReady has finished, then calls PlayNow
 * directly or starts PlayLater to wait first. PlayNow records the name and plays the clip.
 */
#include "game/interface/ui_sound_controller.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_sound.hpp"

namespace game {

engine::Ref<UISoundController> UISoundController::instance;

void UISoundController::OnCreate() { instance = engine::Ref<UISoundController>(this); }

void UISoundController::OnStart() { StartRoutine(BecomeReady()); }

void UISoundController::OnDestroy() {
    // A newer controller may already have taken `instance`, and destroying the older one must not
    // clear it.
    if (instance.get() == this) instance.reset();
}

// Sounds asked for while a scene is still starting up stay silent.
engine::Routine UISoundController::BecomeReady() {
    co_await engine::RealSeconds(1.0f);
    _ready = true;
}

void UISoundController::PlayErrorSound(float delay) { Play("Error", errorSound, delay); }
void UISoundController::PlayMenuShowSound(float delay) { Play("MenuShow", menuShowSound, delay); }
void UISoundController::PlayMenuHideSound(float delay) { Play("MenuHide", menuHideSound, delay); }
void UISoundController::PlayBarShowSound(float delay) { Play("BarShow", barShowSound, delay); }
void UISoundController::PlayBarHideSound(float delay) { Play("BarHide", barHideSound, delay); }

void UISoundController::Play(std::string sound, std::shared_ptr<const engine::AudioClip> clip, float delay) {
    // Tested when the sound is requested, not when its delay ends: a request 0.5 s after start
    // with a 1 s delay is dropped.
    if (!_ready) return;
    if (delay <= 0) {
        PlayNow(sound, clip);
    } else {
        // Real time, so the sound still comes while the game is paused.
        StartRoutine(PlayLater(std::move(sound), std::move(clip), delay));
    }
}

// Takes the name and clip by value because the coroutine outlives the call; references could
// dangle during the wait.
engine::Routine UISoundController::PlayLater(std::string sound, std::shared_ptr<const engine::AudioClip> clip,
                                             float delay) {
    co_await engine::RealSeconds(delay);
    PlayNow(sound, clip);
}

void UISoundController::PlayNow(const std::string& sound,
                                const std::shared_ptr<const engine::AudioClip>& clip) {
    // At 256 names the oldest 128 go at once, so the remaining ones are shifted once per 128
    // sounds, not on each.
    if (_played.size() >= kPlayedLimit) _played.erase(_played.begin(), _played.begin() + kPlayedLimit / 2);
    _played.push_back(sound);
    // The name is recorded even when no clip is set.
    if (clip) engine::UISound::Play(world(), clip);
}

void UISoundController::DescribeFields(engine::Fields<UISoundController> f) {
    f.add("errorSound", &UISoundController::errorSound)
        .add("menuShowSound", &UISoundController::menuShowSound)
        .add("menuHideSound", &UISoundController::menuHideSound)
        .add("barShowSound", &UISoundController::barShowSound)
        .add("barHideSound", &UISoundController::barHideSound);
}

}  // namespace game
