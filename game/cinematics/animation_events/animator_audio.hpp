#pragma once
// Sounds that animation events play on the object's audio source: a given clip, a random clip of a
// list, or a stop. Creatures stop its source when ice freezes them.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"
#include "game/core/sound_list.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AnimatorAudio : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // the object's own (added when missing)
    bool correctRolloff = true;  // world sound heard up to 45 units, fading linearly, no Doppler
    std::vector<SoundList> randomClips;

    // When first enabled: takes or adds the source and corrects its roll-off.
    void OnEnable() override;

    // Plays `clip` once.
    void PlaySound(std::shared_ptr<const engine::AudioClip> clip);
    // One clip of randomClips[listIndex], chosen uniformly; nothing for an index or list out of reach.
    void PlaySoundRandom(int listIndex);
    void StopSound();

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorAudio> e) {
        e.add("PlaySoundRandom", &AnimatorAudio::PlaySoundRandom);
        e.add("StopSound", &AnimatorAudio::StopSound);
    }

private:
    engine::AudioSource& Source();

    bool _setUp = false;
};

}  // namespace game
