/*
 * Synthesises two contrasting tones and registers them in the given world's resources, so each
 * world needs its own call.
 */
#include "content/sounds/ice_sounds.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterIceSounds(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.Register<engine::AudioClip>("Sounds/IceFreeze",
                                          engine::AudioClip::Tone("IceFreeze", 1760, 0.45f, 24000, 0.2f));
    // The longer and quieter of the two: 2.0 against 0.45, at 0.15 against 0.2.
    resources.Register<engine::AudioClip>("Sounds/Waterfall",
                                          engine::AudioClip::Tone("Waterfall", 110, 2.0f, 24000, 0.15f));
}

}  // namespace content
