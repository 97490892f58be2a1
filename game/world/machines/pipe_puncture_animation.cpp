/*
 * Cycles a part through resting, extending, fully out and retracting by changing its height scale.
 * Setting isIdle starts a wait; when that ends the part extends, waits again at full height and
 * retracts without further prompting. _isScaledMax tells the two halves of the cycle apart, and
 * the other flags tell whether the part is travelling or waiting.
 */
#include "game/world/machines/pipe_puncture_animation.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/math/random.hpp"
#include "engine/scene/world.hpp"
#include "engine/object/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void PipePunctureAnimation::DescribeFields(engine::Fields<PipePunctureAnimation> f) {
    f.add("isIdle", &PipePunctureAnimation::isIdle);
    f.add("timeDuringExtend", &PipePunctureAnimation::timeDuringExtend);
    f.add("timeDuringRetract", &PipePunctureAnimation::timeDuringRetract);
    f.add("soundExtend", &PipePunctureAnimation::soundExtend);
    f.add("soundRetract", &PipePunctureAnimation::soundRetract);
}

void PipePunctureAnimation::OnStart() {
    // The scale the part has at start is its resting size; both ends of the travel are fixed here
    // and reused in every cycle.
    _scaleMin = transform().localScale();
    _scaleMax = _scaleMin + engine::Vector3(0, kExtension, 0);
    _audioSource = GetComponent<engine::AudioSource>();
}

void PipePunctureAnimation::PlayOneOf(const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    if (!_audioSource || clips.empty()) return;
    // The bound given to Range is at most 2 however long the list is, and 1 for a single clip.
    const int n = std::min<int>(2, static_cast<int>(clips.size()));
    const auto& clip = clips[static_cast<size_t>(world().random().Range(0, n))];
    if (clip) _audioSource->PlayOneShot(clip);
}

void PipePunctureAnimation::UpdateTimerWaitToExtend() {
    _timerExtend += time().deltaTime();
    if (_timerExtend < timeDuringExtend) return;
    _timerExtend = 0;
    _isExtending = true;
    // Clearing the request makes one stop cause one extension. If the wait ends while the part is
    // still out, _isExtending stays set and the part extends again once it has retracted.
    isIdle = false;
    PlayOneOf(soundExtend);
}

void PipePunctureAnimation::UpdateTimerWaitToRetract() {
    _timerRetract += time().deltaTime();
    if (_timerRetract < timeDuringRetract) return;
    _timerRetract = 0;
    _isRetracting = true;
    PlayOneOf(soundRetract);
}

// Each phase ends within a small tolerance of its own target: the blends approach their targets
// without reaching them, so a fixed end height could leave the part frozen one step short.
void PipePunctureAnimation::OnFrame() {
    const float dt = time().deltaTime();
    if (isIdle) UpdateTimerWaitToExtend();
    const engine::Vector3 scale = transform().localScale();
    if (_isScaledMax) {
        if (_isRetracting) {
            if (scale.y <= _scaleMin.y + kArrivalTolerance) {
                // Setting the exact resting scale removes the leftover of the blend, so it cannot
                // build up over cycles.
                transform().SetLocalScale(_scaleMin);
                _isScaledMax = false;
                _isRetracting = false;
            } else {
                transform().SetLocalScale(engine::Lerp(scale, _scaleMin, dt * kRetractRate));
            }
        } else {
            UpdateTimerWaitToRetract();
        }
    } else if (_isExtending) {
        if (scale.y >= _scaleMax.y - kArrivalTolerance) {
            transform().SetLocalScale(_scaleMax);
            _isExtending = false;
            _isScaledMax = true;
        } else {
            // Blends from the current scale, so steps shrink on the way. From height 1 to 4 with a
            // frame time of 0.02 the factor is 0.5: 2.5, 3.25, 3.625 and so on, until 3.95 is
            // passed and the next frame sets 4.
            transform().SetLocalScale(engine::Lerp(scale, _scaleMax, dt * kExtendRate));
        }
    }
}

}  // namespace game
