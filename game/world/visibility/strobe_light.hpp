#pragma once
// A light that pulses between its own intensity and minIntensity, tinted toward a dark purple at
// the bottom of each pulse; StobeOn also dims a row of other lights out one after another.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Light;
}

namespace game {

class StrobeLight : public engine::Component {
public:
    bool strobeOn = false;
    float strobeTime = 1.0f;  // seconds per pulse
    float minIntensity = 0.2f;
    std::vector<engine::Ref<engine::Light>> disableLights;

    void OnStart() override;
    void OnFrame() override;
    void StobeOn();

    engine::Color darkColor() const { return _darkColor; }

    static void RegisterEntryPoints(engine::EntryPoints<StrobeLight> e) {
        e.add("StobeOn", &StrobeLight::StobeOn);
    }

private:
    engine::Routine DimLights();

    float _strobeCounter = 0.0f;
    engine::Ref<engine::Light> _light;
    float _startingIntensity = 1.0f;
    engine::Color _darkColor = engine::Color::white();
};

}  // namespace game
