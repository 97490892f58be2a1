#pragma once
// HurtableCreature: what the figures' damage triggers and swords need of a creature. The creatures
// live above the figures, so their base derives from this and fills in the hooks; the figures' side
// only ever sees this part.
#include "engine/object/component.hpp"
#include "game/actors/knock_back.hpp"
#include "game/records/enums.hpp"

namespace game {

// The strike of a creature that attacks: what a damage trigger under it deals to the player.
struct EnemyStrike {
    float damage = 0;
    DamageSource damageSource = DamageSource::Generic;
    KnockBack knockBack;
};

class HurtableCreature : public engine::Component {
public:
    // Hurts the creature, pushed by `knockBack` when one is given; false when it takes no damage.
    // Nothing here.
    virtual bool Hurt(float /*amount*/, DamageSource /*source*/, const KnockBack* /*knockBack*/) {
        return false;
    }
    // The strike of an attacking creature; null for one that does not attack (here).
    virtual EnemyStrike* strike() { return nullptr; }
    // A frozen creature, or one reeling from a hit, strikes no one; false here.
    virtual bool strikeHeld() const { return false; }
};

}  // namespace game
