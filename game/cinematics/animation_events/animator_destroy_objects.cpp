/*
 * Destroys each listed scene object when the event fires; empty references in the list are
 * skipped.
 */
#include "game/cinematics/animation_events/animator_destroy_objects.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AnimatorDestroyObjects::DestroyObjects() {
    for (auto& object : objectsToDestroy)
        if (object) world().Destroy(object.get());
}

}  // namespace game
