/*
 * Sets up a single track at creation and does nothing afterwards: no fades, no master volume.
 */
#include "game/core/music/load_music.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/assets/asset_loader.hpp"
#include "game/core/music/dynamic_music.hpp"

namespace game {

void LoadMusic::OnCreate() {
    auto* source = GetComponentInChildren<engine::AudioSource>();
    if (!source) return;
    // Replaces any clip the source already has, unlike DynamicMusic, which keeps it.
    source->clip = AssetLoader::Load<engine::AudioClip>(world(), DynamicMusic::kTrackFolder + trackName);
    if (source->playOnAwake && source->isActiveAndEnabled()) source->Play();
}

}  // namespace game
