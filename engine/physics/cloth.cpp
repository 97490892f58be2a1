/*
 * Keeps a simulation weight between 0 and 1 and fades it linearly to 0, one step per OnFrame; a
 * positive _fadeSeconds marks a running fade.
 */
#include "engine/physics/cloth.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace engine {

void Cloth::SetSimulationWeight(float weight) {
    _weight = std::clamp(weight, 0.0f, 1.0f);
    // Setting a weight cancels any running fade.
    _fadeSeconds = 0;
}

void Cloth::FadeOut(float seconds) {
    if (seconds <= 0) {
        SetSimulationWeight(0);
        return;
    }
    _fadeSeconds = seconds;
    _fadeFrom = _weight;
    _fadeElapsed = 0;
}

void Cloth::OnFrame() {
    if (_fadeSeconds <= 0) return;
    _fadeElapsed += time().deltaTime();
    const float t = std::min(1.0f, _fadeElapsed / _fadeSeconds);
    // Fading from 0.8 over 2 seconds gives 0.6 after 0.5 seconds.
    _weight = _fadeFrom * (1 - t);
    if (t >= 1) _fadeSeconds = 0;
}

}  // namespace engine
