/*
 * Advances a linear factor by frame time and hands the curve's value at that factor to the
 * subclass through `Apply`. `_resting` marks that the next play starts afresh: OnEnable then
 * reloads the delay, while a tween merely disabled halfway resumes without a new one.
 */
#include "engine/anim/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/time.hpp"

namespace engine {

void Tween::OnEnable() {
    if (_resting) {
        _delayLeft = delay;
        _resting = false;
    }
}

void Tween::Play(bool forward) {
    _direction = forward ? 1.0f : -1.0f;
    // Set before enabling, so that OnEnable finds it; a tween already running only changes
    // direction and gets no new delay.
    if (!enabled() || !isActiveAndEnabled()) _resting = true;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    _factor = _direction > 0 ? 0.0f : 1.0f;
    _resting = true;
    _delayLeft = delay;
    Sample(_factor);
}

void Tween::SetFactor(float factor) {
    _factor = std::clamp(factor, 0.0f, 1.0f);
    Sample(_factor);
}

void Tween::Sample(float factor) { Apply(curve.Evaluate(std::clamp(factor, 0.0f, 1.0f))); }

void Tween::OnFrame() {
    float dt = ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // With 0.01 s of delay left and a 0.016 s frame, 0.006 s moves the tween.
        dt = -_delayLeft;  // the rest of the frame counts
        _delayLeft = 0;
    }
    float step = duration > 0 ? dt / duration : 1.0f;
    _factor += step * _direction;
    switch (style) {
        case TweenStyle::Once:
            if (_factor >= 1.0f || _factor <= 0.0f) {
                _factor = std::clamp(_factor, 0.0f, 1.0f);
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // 1.2 wraps to 0.2, and in reverse -0.2 wraps to 0.8.
            _factor -= std::floor(_factor);
            break;
        case TweenStyle::PingPong:
            if (_factor > 1.0f) {
                // 1.3 turns back to 0.7; a step past 2 stops at 0.
                _factor = std::max(0.0f, 2.0f - _factor);
                _direction = -_direction;
            } else if (_factor < 0.0f) {
                _factor = std::min(1.0f, -_factor);
                _direction = -_direction;
            }
            break;
    }
    Sample(_factor);
}

void Tween::Finish() {
    Sample(_factor);
    _resting = true;
    // Disabled first, so a finished listener may play the tween again.
    SetEnabled(false);
    onFinished.Invoke();
}

}  // namespace engine
