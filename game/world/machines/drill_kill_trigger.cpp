/*
 * Ties a damage volume to the cart's motion: OnFrame copies the cart's moving flag to the
 * collider, and OnTriggerStay deals the damage while the player is inside.
 */
#include "game/world/machines/drill_kill_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/tag_constants.hpp"
#include "game/world/machines/drill_cart.hpp"

namespace game {

void DrillKillTrigger::DescribeFields(engine::Fields<DrillKillTrigger> f) {
    f.add("cartParent", &DrillKillTrigger::cartParent);
}

void DrillKillTrigger::OnCreate() {
    if (!collider) collider = GetComponent<engine::Collider>();
    // Off at start to match _moving, which starts false; OnFrame touches the collider only when
    // the two flags differ.
    if (collider) collider->SetEnabled(false);
}

void DrillKillTrigger::OnFrame() {
    if (!cartParent || cartParent->moving == _moving) return;
    _moving = cartParent->moving;
    if (collider) collider->SetEnabled(_moving);
}

void DrillKillTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player) || !cartParent) return;
    // A stuck cart can still count as moving, which leaves the collider on, so both flags are
    // checked before each hit.
    if (!cartParent->moving || cartParent->stuck) return;
    Stickman* figure = other.GetComponentInParent<Stickman>();
    if (!figure) figure = Player::instance.get();
    if (figure) figure->Hurt(kDamage, DamageSource::Drill);
}

}  // namespace game
