/*
 * Plays clips through one audio source, which Source() finds or adds on first need. OnEnable and
 * the play and stop methods all go through it, so a sound event works even before the first
 * enable.
 */
#include "game/cinematics/animation_events/animator_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AnimatorAudio::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    Source();
}

engine::AudioSource& AnimatorAudio::Source() {
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource) audioSource = &sceneObject().Add<engine::AudioSource>();
        // Runs only when the source is first taken up here; a source assigned beforehand keeps its
        // settings, as does a custom roll-off.
        if (correctRolloff && audioSource->rolloffMode != engine::AudioRolloffMode::Custom) {
            audioSource->maxDistance = 45;
            audioSource->rolloffMode = engine::AudioRolloffMode::Linear;
            audioSource->dopplerLevel = 0;
        }
    }
    return *audioSource;
}

void AnimatorAudio::PlaySound(std::shared_ptr<const engine::AudioClip> clip) {
    Source().PlayOneShot(std::move(clip));
}

void AnimatorAudio::PlaySoundRandom(int listIndex) {
    engine::AudioSource& source = Source();
    if (listIndex < 0 || listIndex >= static_cast<int>(randomClips.size())) return;
    const auto& clips = randomClips[static_cast<size_t>(listIndex)].clips;
    if (clips.empty()) return;
    // With three clips the pick must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    const int pick = world().random().Range(0, static_cast<int>(clips.size()));
    source.PlayOneShot(clips[static_cast<size_t>(pick)]);
}

void AnimatorAudio::StopSound() { Source().Stop(); }

}  // namespace game
