/*
 * Holds the default response to ice, a flag that nothing here clears, so icing an object that is
 * already iced changes nothing.
 */
#include "game/drawn_items/ice/iceable_bounds.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"

namespace game {

void IceableBounds::DescribeFields(engine::Fields<IceableBounds> f) { f.add("iced", &IceableBounds::iced); }

void IceableBounds::OnCreate() {
    collider = GetComponent<engine::Collider>();
    renderer = GetComponent<engine::Renderer>();
}

void IceableBounds::OnIced() { iced = true; }

}  // namespace game
