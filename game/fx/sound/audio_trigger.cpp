/*
 * Silences the source at start, then plays it on each matching entry; a one-shot then waits in a
 * routine for playback to end before destroying the object.
 */
#include "game/fx/sound/audio_trigger.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/sound/sound_fall_off.hpp"

namespace game {

void AudioTrigger::OnStart() {
    _audio = GetComponent<engine::AudioSource>();
    if (!_audio) return;
    _audio->Stop();
    if (correctRolloff) CorrectRolloff(*_audio);
}

void AudioTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!targetTag.empty() && !other.sceneObject().CompareTag(targetTag)) return;
    if (!_audio) return;
    _audio->Play();
    if (!oneShot) return;
    // Keeps a second entry from restarting the sound and starting another removal routine.
    if (auto* own = GetComponent<engine::Collider>()) own->SetEnabled(false);
    StartRoutine(RemoveWhenDone());
}

engine::Routine AudioTrigger::RemoveWhenDone() {
    while (_audio && _audio->isPlaying()) co_await engine::NextFrame();
    // Also reached when the source itself is gone, since the loop tests the reference each frame.
    world().Destroy(&sceneObject());
}

}  // namespace game
