/*
 * Turns the player's entry into this trigger into a hit by the linked enemy; without an enemy, or
 * for other tags, nothing happens.
 */
#include "game/creatures/enemies/tongue_target.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/enemies/enemy.hpp"

namespace game {

void TongueTarget::DescribeFields(engine::Fields<TongueTarget> f) { f.add("enemy", &TongueTarget::enemy); }

void TongueTarget::OnTriggerEnter(engine::Collider& other) {
    if (!enemy || !other.sceneObject().CompareTag(TagConstants::Player)) return;
    enemy->HitPlayer();
}

}  // namespace game
