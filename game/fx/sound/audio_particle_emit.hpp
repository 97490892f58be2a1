#pragma once
// AudioParticleEmit: the four bursts of a spark (4 s) or sludge (4.5 s) particle cycle, each a sound
// at its time into the cycle. The content's animation switches the cycle on and off; while off it
// holds where it is.
#include <memory>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioParticleEmit : public engine::Component {
public:
    static constexpr int kBursts = 4;

    bool isEnabled = false;
    bool isSludge = false;
    std::vector<float> bursts;  // seconds into the cycle, rising
    std::shared_ptr<const engine::AudioClip> soundClipPrimary, soundClipSecondary;

    float _timeDuringSparks = 4.0f;
    float _timeDuringSludge = 4.5f;

    void OnStart() override;
    void OnFrame() override;

    float timer() const { return _timer; }
    int burstCount() const { return _burstCount; }

private:
    void Burst(bool secondary);

    float _timer = 0;
    int _burstCount = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
