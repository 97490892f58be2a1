/*
 * Destroys its object unconditionally at start, with no platform check at run time.
 */
#include "game/world/glue/destroy_if_not_ios.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DestroyIfNotIOS::OnStart() { world().Destroy(sceneObject()); }

}  // namespace game
