#include "game/drawn_items/ice/iceable_fade.hpp"

#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace game {

void IceableFade::OnIced() { iced = true; }

void IceableFade::OnFrame() {
    if (!iced) return;
    _fadeCounter += time().deltaTime();
    // Each frame blends from the colour the last one left, so the fade eases out rather than running
    // straight; the object is gone before the colour quite reaches clear.
    if (renderer) {
        const auto& material = renderer->material();
        if (material)
            material->SetColor(engine::Lerp(material->color(), engine::Color(0, 0, 0, 0), _fadeCounter));
    }
    if (_fadeCounter > 1) world().Destroy(&sceneObject());
}

}  // namespace game
