#include "engine/render/light.hpp"

#include <algorithm>

#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Light::OnEnable() { world().system<Graphics>().Register(this); }
void Light::OnDisable() {
    if (auto* g = world().findSystem<Graphics>()) g->Unregister(this);
}

Vector3 LightTint(const Light& light, float distance) {
    if (!(light.range > 0.0f) || distance >= light.range) return Vector3(1.0f);
    // Full strength at the light, falling off smoothly to nothing at the range.
    const float r = distance / light.range;
    const float fade = (1.0f - r * r) * (1.0f - r * r);
    const Vector3 full =
        Vector3(light.color.r, light.color.g, light.color.b) * std::max(0.0f, light.intensity);
    return Vector3(1.0f) + (full - Vector3(1.0f)) * fade;
}

}  // namespace engine
