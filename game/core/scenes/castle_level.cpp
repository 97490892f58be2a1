/*
 * Adjusts scenery once, at creation: surplus castle pieces are destroyed, and the ground is hidden
 * and levelled.
 */
#include "game/core/scenes/castle_level.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace game {

void CastleLevel::OnCreate() {
    if (level > kGroups - 1) return;
    int last = std::min(kGroups, static_cast<int>(castleObjects.size()));
    // With eight groups, level 3 destroys groups 3 to 7; a negative level starts at group 0.
    for (int i = std::max(0, level); i < last; ++i) {
        for (auto& piece : castleObjects[static_cast<size_t>(i)].objects) {
            // Empty references are skipped.
            if (auto* o = piece.get()) world().Destroy(o);
        }
    }
}

void Terrain::OnCreate() {
    if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(false);
    auto p = transform().position();
    transform().SetPosition({p.x, 0.0f, p.z});
}

}  // namespace game
