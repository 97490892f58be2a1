/*
 * Interact stores the damage and push of a sword hit, and OnInteraction hands both to the
 * creature. Setup prepares the parts of the push that stay the same for every hit.
 */
#include "game/world/swordable_creature.hpp"

#include <algorithm>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "game/actors/hurtable_creature.hpp"

namespace game {

void SwordableCreature::Setup() {
    if (!creature) creature = GetComponent<HurtableCreature>();
    supportedToolTypes = {ToolType::Sword};
    _knockback = KnockBack{};
    _knockback.active = true;
    _knockback.useVectorToTarget = true;
    _knockback.supressY = true;
    InteractableObject::Setup();
}

void SwordableCreature::Interact(ToolType tool, float power, OlvexColor color, Stickman* actor) {
    InteractableObject::Interact(tool, power, color, actor);
    if (tool != ToolType::Sword) return;
    _damage = power;
    // Ten times the power, held between 15 and 50: power 1 gives 15, power 3 gives 30 and power 6
    // gives 50.
    _knockback.force = std::clamp(power * 10, 15.0f, 50.0f);
}

void SwordableCreature::OnInteraction() {
    if (!armored) {
        if (creature) {
            creature->Hurt(_damage, DamageSource::Sword, &_knockback);
        } else {
            engine::Log::Warning("Sword target " + name() + " has no creature to hurt");
        }
    }
    InteractableObject::OnInteraction();
}

}  // namespace game
