/*
 * Moves the source's playback position to a random time within the clip's length; without a source
 * or a clip it does nothing.
 */
#include "game/fx/sound/start_audio_at_random_point.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void StartAudioAtRandomPoint::OnStart() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !source->clip) return;
    source->SetTime(world().random().Range(0.0f, source->clip->length()));
}

}  // namespace game
