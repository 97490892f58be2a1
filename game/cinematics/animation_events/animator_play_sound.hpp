#pragma once
// Lets an animation event play one of a list of clips by its index.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AnimatorPlaySound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;

    // Plays audioClips[index] once; an index outside the list is logged and plays nothing.
    void PlayClip(int index);

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorPlaySound> e) {
        e.add("PlayClip", &AnimatorPlaySound::PlayClip);
    }
};

}  // namespace game
