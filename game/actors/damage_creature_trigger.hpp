#pragma once
// DamageCreatureTrigger: a hazard volume that hurts what stays in it, the player and ink creatures
// alike, each with the same damage and push.
#include "engine/object/component.hpp"
#include "game/actors/knock_back.hpp"
#include "game/records/enums.hpp"

namespace engine {
class Collider;
}

namespace game {

class DamageCreatureTrigger : public engine::Component {
public:
    float damage = 0;
    DamageSource damageSource = DamageSource::Generic;
    KnockBack knockBack;

    // The player, or a creature on a collider tagged "InkEnemy", inside is hurt.
    void OnTriggerStay(engine::Collider& other) override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<DamageCreatureTrigger> f);
};

}  // namespace game
