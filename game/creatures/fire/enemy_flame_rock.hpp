#pragma once
// EnemyFlameRock: a rock that breathes fire. With the player in sight it charges, then turns its fire
// volume toward him for a while and cools down. Its health is the hit points of the destructible hit
// box on the same object, so the pickaxe's blows on the box wear the rock down.
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/creature.hpp"

namespace game {

class FlamerockAttackTrigger;
class InteractableDestructable;

class EnemyFlameRock : public Creature {
public:
    static void DescribeFields(engine::Fields<EnemyFlameRock> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<FlamerockAttackTrigger> attackTrigger;  // turned toward the player while it flames
    float damage = 1;
    float attackDistance = 2;  // from the rock to the fire volume
    float chargeTime = 1.5f;
    float attackTime = 5;
    float attackCooldown = 3;

    static constexpr float kZOffset = 1;  // depth of the fire volume in front of the rock

    // The creature's creation, its own animator, and the hit box's hit points from maxHealth.
    void OnCreate() override;
    // The creature's frame; the hit box's wear; the charge, fire and cool-down.
    void OnFrame() override;
    // The first sight: the combat music; in sight and ready, the charge starts.
    void UpdatePlayerInSight() override;
    void PlayerJustSighted() override;
    // The creature's freeze; the charge or fire is dropped and the rock is not ready.
    void OnIced() override;

    float facingAngle() const { return _facingAngle; }
    bool canAttack() const { return _canAttack; }
    bool charging() const { return _charging; }
    bool attacking() const { return _attacking; }
    InteractableDestructable* choppable() const { return _choppable.get(); }

private:
    void StepFireCycle(float dt);
    void Aim();
    void SetAnimatorBool(const char* name, bool value);

    engine::Ref<InteractableDestructable> _choppable;
    float _facingAngle = 0;
    bool _canAttack = false;
    bool _charging = false;
    float _chargeTimer = 0;
    bool _attacking = false;
    float _attackTimer = 0;
    float _attackCooldownTimer = 0;
};

}  // namespace game
