#pragma once
// AudioTrigger: a trigger volume that plays the audio source on its object when an object with
// `targetTag` (any object when empty) enters; with `oneShot` it sounds once and removes its object
// when the sound ends.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class AudioTrigger : public engine::Component {
public:
    bool correctRolloff = true;
    bool oneShot = false;
    std::string targetTag;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine RemoveWhenDone();
    engine::Ref<engine::AudioSource> _audio;
};

}  // namespace game
