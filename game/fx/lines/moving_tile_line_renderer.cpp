/*
 * Advances the material's horizontal texture offset each frame while `move` is set.
 */
#include "game/fx/lines/moving_tile_line_renderer.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"

namespace game {

void MovingTileLineRenderer::OnStart() { renderer = GetComponent<engine::Renderer>(); }

void MovingTileLineRenderer::OnFrame() {
    if (!move || !renderer || !renderer->sharedMaterial()) return;
    auto material = renderer->material();
    engine::Vector2 offset = material->mainTextureOffset();
    // The remainder keeps the offset from growing without end: 0.9 + 0.2 becomes 0.1. A negative
    // speed gives offsets between -1 and 0.
    offset.x = std::fmod(offset.x + speed * time().deltaTime(), 1.0f);
    material->SetMainTextureOffset(offset);
}

}  // namespace game
