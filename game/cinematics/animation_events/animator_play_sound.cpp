#include "game/cinematics/animation_events/animator_play_sound.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"

namespace game {

void AnimatorPlaySound::PlayClip(int index) {
    // A negative index is as far out of the list as one past its end.
    if (index < 0 || index >= static_cast<int>(audioClips.size())) {
        engine::Log::Error("Animation trying to play a sound with an out of range index: " +
                           std::to_string(index));
        return;
    }
    if (audioSource) audioSource->PlayOneShot(audioClips[static_cast<size_t>(index)]);
}

}  // namespace game
