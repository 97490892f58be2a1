/*
 * Derives the light's intensity and colour each frame from a countdown, using the intensity read
 * in OnStart as the bright end. StobeOn sets the flag that OnFrame polls and starts a separate
 * routine for the other lights.
 */
#include "game/world/visibility/strobe_light.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/light.hpp"
#include "engine/time/time.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

namespace {
constexpr float kDimPerSecond = 1.0f / 3.0f;
}

void StrobeLight::OnStart() {
    _light = GetComponent<engine::Light>();
    if (_light) _startingIntensity = _light->intensity;
    _strobeCounter = strobeTime;
    _darkColor = engine::Lerp(engine::Color::white(), OlvexColors::LightPurple, 0.35f);
}

void StrobeLight::OnFrame() {
    if (!_light) return;
    if (!strobeOn) {
        if (_light->intensity != _startingIntensity) _light->intensity = _startingIntensity;
        return;
    }
    _strobeCounter -= time().deltaTime();
    if (_strobeCounter <= 0) _strobeCounter = strobeTime;
    const float half = strobeTime / 2;
    // A triangle wave: 0 at the start and end of each pulse, 1 half way through.
    const float a = (_strobeCounter < half ? _strobeCounter : strobeTime - _strobeCounter) / half;
    // With a starting intensity of 1 and the defaults, a counter at 0.25 gives a = 0.5 and an
    // intensity of 0.6.
    _light->intensity = _startingIntensity + (minIntensity - _startingIntensity) * a;
    _light->color = engine::Lerp(engine::Color::white(), _darkColor, a);
}

void StrobeLight::StobeOn() {
    strobeOn = true;
    StartRoutine(DimLights());
}

engine::Routine StrobeLight::DimLights() {
    for (auto& light : disableLights) {
        // The reference is tested again after every wait, since the light may be gone by then. A
        // light at intensity 1 takes about 3 s.
        while (light && light->intensity > 0) {
            light->intensity -= kDimPerSecond * time().deltaTime();
            co_await engine::NextFrame();
        }
        if (light) light->sceneObject().SetActive(false);
    }
}

}  // namespace game
