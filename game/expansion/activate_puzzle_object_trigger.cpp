/*
 * A one-shot trigger for the player that switches on an object and marks a puzzle solved, either
 * of which may be left unset.
 */
#include "game/expansion/activate_puzzle_object_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/expansion/completion_keys.hpp"
#include "game/expansion/destroy_one_child.hpp"

namespace game {

void ActivatePuzzleObjectTrigger::DescribeFields(engine::Fields<ActivatePuzzleObjectTrigger> f) {
    f.add("objectToActivate", &ActivatePuzzleObjectTrigger::objectToActivate)
        .add("puzzle", &ActivatePuzzleObjectTrigger::puzzle);
}

void ActivatePuzzleObjectTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!CompletionKeys::IsPlayer(other)) return;
    if (objectToActivate) objectToActivate->SetActive(true);
    // This only records the key; the puzzle's two forms are not swapped here.
    if (puzzle) puzzle->Complete();
    // Destroying the trigger's own object keeps it from firing again.
    world().Destroy(&sceneObject());
}

}  // namespace game
