/*
 * Shifts the material's draw queue once at start, relative to its present value: 3000 with offset
 * -10 becomes 2990.
 */
#include "game/fx/blocks/render_queue_offset.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void RenderQueueOffset::OnStart() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    auto material = renderer->material();
    material->SetRenderQueue(material->renderQueue() + offset);
}

}  // namespace game
