/*
 * Registers three synthesised tones in the given world's resources, so the egg needs no sound
 * files.
 */
#include "content/sounds/egg_sounds.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace content {

void RegisterEggSounds(engine::World& world) {
    engine::Resources& resources = world.resources();
    // The path carries the "Sounds/" prefix and the clip's own name does not; lookups by path
    // depend on the first string.
    resources.Register<engine::AudioClip>("Sounds/EggShake",
                                          engine::AudioClip::Tone("EggShake", 620, 0.12f, 24000, 0.25f));
    resources.Register<engine::AudioClip>("Sounds/EggHatch",
                                          engine::AudioClip::Tone("EggHatch", 1180, 0.2f, 24000, 0.3f));
    resources.Register<engine::AudioClip>("Sounds/EggRot",
                                          engine::AudioClip::Tone("EggRot", 150, 0.7f, 24000, 0.25f));
}

}  // namespace content
