#pragma once
// A light's settings. Shading here is unlit, so lights change nothing drawn; components that pulse or
// dim lights read and write these values, and a lit shading mode would take them from here.
#include "engine/math/color.hpp"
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
};

}  // namespace engine
