/*
 * Damage is dealt anew on every stay callback, as no timer is kept here; any pause between hits is
 * up to the one being hurt. The player goes through DamagePlayerTrigger's shared hit, a creature
 * through its own Hurt.
 */
#include "game/actors/damage_creature_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/damage_player_trigger.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void DamageCreatureTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag(TagConstants::Player)) {
        DamagePlayerTrigger::HitPlayerFrom(transform().position(), damage, damageSource, knockBack);
    } else if (other.CompareTag(TagConstants::InkEnemy)) {
        // The tag alone is not enough: without a HurtableCreature nothing is hurt.
        if (auto* creature = other.GetComponent<HurtableCreature>())
            creature->Hurt(damage, damageSource, &knockBack);
    }
}

void DamageCreatureTrigger::DescribeFields(engine::Fields<DamageCreatureTrigger> f) {
    f.add("damage", &DamageCreatureTrigger::damage);
    f.add("damageSource", &DamageCreatureTrigger::damageSource);
    f.add("knockBack", &DamageCreatureTrigger::knockBack);
}

}  // namespace game
