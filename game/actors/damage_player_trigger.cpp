/*
 * OnCreate finds the attacking creature and copies its damage and source, then each stay callback
 * that passes the tag and hold checks ends in HitPlayerFrom. That function is static and uses no
 * trigger state, so other hazards can share it.
 */
#include "game/actors/damage_player_trigger.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/actors/player.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

namespace {

// Starts at the object itself and climbs to the root, passing over creatures whose strike() is
// null.
HurtableCreature* FirstEnemyUpward(engine::Transform* at) {
    for (; at; at = at->parent()) {
        for (HurtableCreature* c : at->sceneObject().GetAll<HurtableCreature>()) {
            if (c->strike()) return c;
        }
    }
    return nullptr;
}

}  // namespace

void DamagePlayerTrigger::OnCreate() {
    collider = GetComponent<engine::Collider>();
    if (!enemyParent) enemyParent = FirstEnemyUpward(&transform());
    const EnemyStrike* strike = enemyParent ? enemyParent->strike() : nullptr;
    if (!strike) return;
    // Copied once, so later changes to the creature's damage do not reach this trigger, while its
    // knock-back is read afresh at each hit.
    damage = strike->damage;
    damageSource = strike->damageSource;
}

void DamagePlayerTrigger::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player)) return;
    if (!enemyParent || !enemyParent->strike()) {
        if (!_warned) engine::Log::Warning("Damage trigger " + name() + " has no enemy and strikes no one");
        _warned = true;
        return;
    }
    if (enemyParent->strikeHeld()) return;
    HitPlayer();
}

void DamagePlayerTrigger::HitPlayer() {
    const EnemyStrike* strike = enemyParent ? enemyParent->strike() : nullptr;
    HitPlayerFrom(transform().position(), damage, damageSource, strike ? strike->knockBack : knockBack);
}

void DamagePlayerTrigger::HitPlayerFrom(const engine::Vector3& from, float amount, DamageSource source,
                                        const KnockBack& push) {
    Player* player = Player::instance.get();
    if (!player) return;
    player->Hurt(amount, source);
    if (!push.active || !player->rigidbody) return;
    const engine::Vector3 direction =
        push.useVectorToTarget ? player->transform().position() - from : push.direction;
    // Force 1 along (3, 4, 0) gives (6, 8, 0).
    const engine::Vector3 v = engine::Normalized(direction) * push.force * 10.0f;
    // Height is dropped after normalizing, so the sideways part is not stretched to make up for
    // it: (6, 8, 0) becomes (6, 0, 0).
    player->rigidbody->AddForce({v.x, push.supressY ? 0.0f : v.y, v.z}, engine::ForceMode::Impulse);
}

}  // namespace game
