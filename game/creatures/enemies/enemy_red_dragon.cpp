/*
 * Hands the descent to the animator and publishes a kill only when the base accepts the death, so
 * a refused one sends nothing.
 */
#include "game/creatures/enemies/enemy_red_dragon.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "game/core/messaging/messenger.hpp"

namespace game {

void EnemyRedDragon::Descend() {
    descended = true;
    if (animator) animator->SetTrigger("Descend");
}

bool EnemyRedDragon::Die() {
    if (!Creature::Die()) return false;
    if (Messenger::instance) Messenger::instance->Publish("dragon", Message(this, "killed"));
    return true;
}

}  // namespace game
