/*
 * Finds and silences a source at start, then on each contact tests the tag, uses up the silent
 * first contact if asked, and plays a random clip.
 */
#include "game/fx/sound/sound_on_collide.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/sound/sound_fall_off.hpp"

namespace game {

void SoundOnCollide::OnStart() {
    if (!audioSource) audioSource = GetComponentInChildren<engine::AudioSource>(true);
    if (!audioSource) return;
    audioSource->Stop();
    if (correctRolloff) CorrectRolloff(*audioSource);
}

void SoundOnCollide::OnCollisionEnter(const engine::Collision& collision) {
    // A collision without an object fails when a tag is set but passes when none is.
    if (!targetTag.empty() && (!collision.sceneObject || !collision.sceneObject->CompareTag(targetTag)))
        return;
    if (skipFirst) {
        // Only a contact that passed the tag test uses up the skip.
        skipFirst = false;
        return;
    }
    if (!audioSource || audioClips.empty()) return;
    const int pick = world().random().Range(0, static_cast<int>(audioClips.size()));
    if (const auto& clip = audioClips[static_cast<size_t>(pick)]) audioSource->PlayOneShot(clip, 1.0f);
}

}  // namespace game
