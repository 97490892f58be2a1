/*
 * Hands its own position to the expansion's manager as the continue point when the player enters.
 */
#include "game/expansion/dlc_set_spawn_point.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/expansion/completion_keys.hpp"
#include "game/expansion/dlc_manager.hpp"

namespace game {

void DLCSetSpawnPoint::OnTriggerEnter(engine::Collider& other) {
    if (!CompletionKeys::IsPlayer(other)) return;
    if (!DLCManager::instance) {
        engine::Log::Warning("Spawn point " + sceneObject().name + " crossed with no expansion running");
        return;
    }
    DLCManager::instance->SetLastSpawn(transform().position());
    // Removed only once the manager has the point; a crossing without a manager leaves it in
    // place.
    world().Destroy(&sceneObject());
}

}  // namespace game
