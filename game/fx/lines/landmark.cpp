/*
 * Watches its own world position and has the parent line redrawn when it changes.
 */
#include "game/fx/lines/landmark.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "game/fx/lines/local_line_renderer.hpp"

namespace game {

void Landmark::OnStart() {
    localLine = GetComponentInParent<LocalLineRenderer>(true);
    // Starting from the current place keeps the first frame from counting as a movement.
    _lastLocation = transform().position();
}

void Landmark::OnFrame() {
    const engine::Vector3 now = transform().position();
    if (now == _lastLocation) return;
    if (localLine) localLine->UpdateLineRenderer();
    _lastLocation = now;
}

void Landmark::DescribeFields(engine::Fields<Landmark> f) { f.add("id", &Landmark::id); }

}  // namespace game
