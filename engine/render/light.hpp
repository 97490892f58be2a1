#pragma once
// A light's settings. Point lights tint what lit shaders draw within `range`: a draw whose box holds
// the light has its colours multiplied by `color` times `intensity`, fading smoothly with the distance
// from the light to the box, to no change at the range's edge, so a level without lights looks as it
// was drawn. Directional and spot lights are kept as data
// for the components that pulse or dim them, and change nothing drawn.
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees

    void OnEnable() override;
    void OnDisable() override;
};

// How one point light, seen from `distance` away, scales colours: 1 where it has no effect.
Vector3 LightTint(const Light& light, float distance);

}  // namespace engine
