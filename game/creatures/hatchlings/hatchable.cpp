/*
 * Finds the closest active nest by one pass over the registry and links creature and nest both
 * ways. With no registry or no active nest, both links stay as they were.
 */
#include "game/creatures/hatchlings/hatchable.hpp"

#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/creatures/nest.hpp"

namespace game {

void Hatchable::BindToNearestNest() {
    const engine::Vector3 at = transform().position();
    Nest* nearest = nullptr;
    float best = 0;
    const auto* registry = world().findSystem<NestRegistry>();
    if (!registry) return;
    for (const engine::Ref<Nest>& held : registry->nests()) {
        Nest* candidate = held.get();
        if (!candidate || !candidate->sceneObject().activeInHierarchy()) continue;
        // Squared distances order the nests just as real ones do: 9 against 16 for 3 against 4.
        const float d = engine::SqrMagnitude(candidate->transform().position() - at);
        if (!nearest || d < best) nearest = candidate, best = d;  // strictly nearer only: ties keep the first
    }
    if (!nearest) return;
    nest = nearest;
    nearest->hatchable = *this;
}

}  // namespace game
