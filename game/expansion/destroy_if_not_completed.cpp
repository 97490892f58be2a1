/*
 * Removes the object at start unless its key is done, so an empty key removes it too.
 */
#include "game/expansion/destroy_if_not_completed.hpp"

#include "engine/scene/world.hpp"
#include "game/expansion/completion_keys.hpp"

namespace game {

void DestroyIfNotCompleted::OnStart() {
    if (!CompletionKeys::Done(key)) world().Destroy(&sceneObject());
}

}  // namespace game
