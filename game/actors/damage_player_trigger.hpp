#pragma once
// DamagePlayerTrigger: the striking part of an attacking creature, a trigger volume that hurts the
// player on contact and pushes it away. It takes its damage and push from the creature above it, and
// holds its strikes while that creature is frozen or reeling. A volume with no such creature strikes
// no one: it logs that once.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/hurtable_creature.hpp"
#include "game/actors/knock_back.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Collider;
}

namespace game {

class DamagePlayerTrigger : public engine::Component {
public:
    // The set one, or else the first attacking creature on the object or among its parents.
    engine::Ref<HurtableCreature> enemyParent;
    float damage = 0;
    DamageSource damageSource = DamageSource::Generic;
    KnockBack knockBack;                     // with an enemy, the enemy's own record is used
    engine::Ref<engine::Collider> collider;  // the enemy switches it on and off

    void OnCreate() override;
    // A collider tagged "Player" inside strikes, unless the enemy holds its strikes.
    void OnTriggerStay(engine::Collider& other) override;
    void HitPlayer();

    // Hurts the scene's player by `amount` and pushes it as `push` says, from `from`; the push comes
    // whether or not the hurt was taken. Nothing without a player.
    static void HitPlayerFrom(const engine::Vector3& from, float amount, DamageSource source,
                              const KnockBack& push);

private:
    bool _warned = false;
};

}  // namespace game
