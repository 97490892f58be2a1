/*
 * Plays the source on a press, then switches the object on and leaves a routine to switch it off.
 */
#include "game/fx/sound/touch_button_sound.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

void TouchButtonSound::OnMouseDown() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    if (!enable) return;
    enable->SetActive(true);
    StartRoutine(SwitchOffLater());
}

engine::Routine TouchButtonSound::SwitchOffLater() {
    co_await engine::Seconds(0.5f);
    // Tested again because the object may have gone during the wait.
    if (enable) enable->SetActive(false);
}

}  // namespace game
