#pragma once
// A list of sound clips filled in the content; a random one is played from it.
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

struct SoundList {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
};

}  // namespace game
