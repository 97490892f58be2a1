/*
 * Matches mesh filters by mesh identity, so an equal-looking copy is passed over; an unset
 * toReplace matches filters without a mesh.
 */
#include "game/fx/blocks/mesh_reassign.hpp"

#include "engine/object/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace game {

void MeshReassign::Replace() {
    for (auto* filter : world().FindObjectsOfType<engine::MeshFilter>()) {
        if (filter->sharedMesh != toReplace) continue;
        engine::Log::Info("Replaced a mesh!");
        filter->SetMesh(replaceWith);
    }
}

}  // namespace game
