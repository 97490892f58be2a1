#pragma once
// TendrilStrike: what the mimic door's tendrils deal to a player who touches them. A damage volume
// strikes only for a creature above it, so the tendrils carry this small one.
#include "game/actors/hurtable_creature.hpp"

namespace game {

class TendrilStrike : public HurtableCreature {
public:
    float damage = 1;
    DamageSource damageSource = DamageSource::Generic;

    EnemyStrike* strike() override {
        _strike.damage = damage;
        _strike.damageSource = damageSource;
        return &_strike;
    }

    static void DescribeFields(engine::Fields<TendrilStrike> f) {
        f.add("damage", &TendrilStrike::damage);
        f.add("damageSource", &TendrilStrike::damageSource);
    }

private:
    EnemyStrike _strike;
};

}  // namespace game
