#include "game/fx/sound/audio_particle_emit.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"

namespace game {

void AudioParticleEmit::OnStart() { _audioSource = GetComponent<engine::AudioSource>(); }

void AudioParticleEmit::Burst(bool secondary) {
    ++_burstCount;
    const auto& clip = secondary ? soundClipSecondary : soundClipPrimary;
    if (_audioSource && clip) _audioSource->PlayOneShot(clip, 1.0f);
}

void AudioParticleEmit::OnFrame() {
    if (!isEnabled) return;
    _timer += time().deltaTime();
    // A cycle set up with fewer burst times than it plays stays silent rather than read past them.
    if (_burstCount < kBursts && bursts.size() >= kBursts &&
        _timer >= bursts[static_cast<size_t>(_burstCount)]) {
        // In the sludge cycle the second and fourth bursts use the other clip.
        Burst(isSludge && (_burstCount == 1 || _burstCount == 3));
    }
    if (_timer >= (isSludge ? _timeDuringSludge : _timeDuringSparks)) {
        _timer = 0;
        _burstCount = 0;
    }
}

}  // namespace game
