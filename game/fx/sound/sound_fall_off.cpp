/*
 * Overwrites three settings of the source in place, unless it uses a custom curve, which stays
 * untouched.
 */
#include "game/fx/sound/sound_fall_off.hpp"

#include "engine/audio/audio_source.hpp"

namespace game {

void CorrectRolloff(engine::AudioSource& source) {
    if (source.rolloffMode == engine::AudioRolloffMode::Custom) return;
    source.maxDistance = 35;
    source.rolloffMode = engine::AudioRolloffMode::Linear;
    source.dopplerLevel = 0;
}

}  // namespace game
