#pragma once
// The interface's one-shot sound: a clip played once, not placed in the world, at a volume. Buttons use it
// for their click sound and game code for its menu sounds. A clip that is not set plays nothing.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/object/fields.hpp"

namespace engine {

class AudioClip;
class World;

namespace UISound {
void Play(World& world, const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f);
}  // namespace UISound

// A sound setting of a widget (content sets the clip).
struct UISoundHook {
    static void DescribeFields(RecordFields<UISoundHook> f) {
        f.add("clip", &UISoundHook::clip).add("volume", &UISoundHook::volume, 0.0f, 100.0f);
    }
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    void Play(World& world) const {
        if (clip) UISound::Play(world, clip, volume);
    }
};

}  // namespace engine
