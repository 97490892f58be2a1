#pragma once
// SoundOnCollide: plays one of its clips, picked at random, when something with `targetTag` (any
// object when empty) begins touching the object; with `skipFirst` the first contact is silent (a
// prop landing as the level starts).
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class SoundOnCollide : public engine::Component {
public:
    bool correctRolloff = true;
    std::string targetTag;
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> audioSource;  // the first on the object or its children when unset
    bool skipFirst = false;

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
