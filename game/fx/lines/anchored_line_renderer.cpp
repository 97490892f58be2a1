/*
 * Sets both ends of the line again each late frame, so it follows the anchor and the target.
 */
#include "game/fx/lines/anchored_line_renderer.hpp"

#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"

namespace game {

void AnchoredLineRenderer::OnStart() { line = GetComponent<engine::LineRenderer>(); }

void AnchoredLineRenderer::OnLateFrame() {
    if (!line) return;
    // The count is only ever raised; a line with more points keeps the rest.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    const engine::Vector3 anchor = transform().position();
    line->SetPosition(0, anchor);
    if (!target) {
        line->SetPosition(1, anchor);
        return;
    }
    const engine::Vector3 end = target->position();
    line->SetPosition(1, end);
    // Only height counts: an anchor at y = 5 and a target at y = 2 give 3 repeats.
    if (adjustMaterial) line->material()->SetTextureScale("_MainTex", {std::fabs(end.y - anchor.y), 1.0f});
}

}  // namespace game
