/*
 * Deactivates its own object in the start step, without any settings.
 */
#include "game/world/glue/disable_on_start.hpp"

#include "engine/object/scene_object.hpp"

namespace game {

void DisableOnStart::OnStart() { sceneObject().SetActive(false); }

}  // namespace game
