/*
 * Chooses between two forms of a puzzle at start from its saved key; either reference may be
 * unset.
 */
#include "game/expansion/destroy_one_child.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/expansion/completion_keys.hpp"

namespace game {

void DestroyOneChild::OnStart() {
    if (CompletionKeys::Done(key)) {
        // The solved form is switched on explicitly, so it may be stored inactive in the room.
        if (CompletedVersion) CompletedVersion->SetActive(true);
        if (IncompleteVersion) world().Destroy(IncompleteVersion.get());
    } else if (CompletedVersion) {
        world().Destroy(CompletedVersion.get());
    }
}

void DestroyOneChild::Complete() { CompletionKeys::Record(key); }

}  // namespace game
