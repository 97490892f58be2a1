/*
 * Links an object's existence at start to a saved key.
 */
#include "game/expansion/destroy_if_completed.hpp"

#include "engine/scene/world.hpp"
#include "game/expansion/completion_keys.hpp"

namespace game {

void DestroyIfCompleted::OnStart() {
    if (CompletionKeys::Done(key)) world().Destroy(&sceneObject());
}

bool DestroyIfCompleted::AlreadyCompleted() const { return CompletionKeys::Done(key); }

void DestroyIfCompleted::Complete() {
    if (_completed) return;
    // Set only when the key was newly written; for a key already on record, Record returns false
    // and the flag stays clear.
    if (CompletionKeys::Record(key)) _completed = true;
}

}  // namespace game
