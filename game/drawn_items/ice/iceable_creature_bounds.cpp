/*
 * Passes ice on to the creature looked up at creation; where none was found, being iced has no
 * effect.
 */
#include "game/drawn_items/ice/iceable_creature_bounds.hpp"

#include "engine/object/scene_object.hpp"
#include "game/drawn_items/liquids/liquid_creature.hpp"

namespace game {

void IceableCreatureBounds::OnCreate() {
    IceableBounds::OnCreate();
    _creature = sceneObject().GetInParent<LiquidCreature>(true);
}

void IceableCreatureBounds::OnIced() {
    if (_creature) _creature->OnIced();
}

}  // namespace game
