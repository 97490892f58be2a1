/*
 * Settles at start which object to watch, then compares the sign of its x scale with the recorded
 * turn on each frame.
 */
#include "game/fx/constraints/force_positive_scale.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace game {

void ForcePositiveScale::OnStart() {
    if (spritesObj) return;
    engine::Transform* t = &transform();
    // The climb below reads the parent's parent, so an object without a parent has to leave here.
    if (!t->parent()) {
        engine::Log::Error("ForcePositiveScale on \"" + sceneObject().name +
                           "\" needs a parent or a sprites object; it does nothing");
        return;
    }
    while (t->parent()->parent()) t = t->parent();
    spritesObj = t;
}

void ForcePositiveScale::OnFrame() {
    if (!spritesObj) return;
    bool mirrored = spritesObj->localScale().x < 0;
    // Rotate adds to the present rotation, so it may run only when the mirroring changes.
    if (mirrored == _flipped) return;
    transform().Rotate({0.0f, 180.0f, 0.0f}, engine::Space::Self);
    _flipped = !_flipped;
}

}  // namespace game
