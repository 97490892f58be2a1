/*
 * Gives each direct child a random world height once, at creation, replacing the old height and
 * keeping x and z.
 */
#include "game/drawn_items/liquids/ink_positioner.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void InkPositioner::OnCreate() {
    engine::Random& random = world().random();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* child = transform().GetChild(i);
        engine::Vector3 p = child->position();
        p.y = random.Range(-kHeightRange, kHeightRange);
        child->SetPosition(p);
    }
}

}  // namespace game
