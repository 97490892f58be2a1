/*
 * Ties a trigger volume to the saved completion record.
 */
#include "game/expansion/complete_puzzle_on_enter.hpp"

#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/expansion/completion_keys.hpp"

namespace game {

void CompletePuzzleOnEnter::OnStart() {
    if (CompletionKeys::Done(key)) world().Destroy(&sceneObject());
}

void CompletePuzzleOnEnter::OnTriggerEnter(engine::Collider& other) {
    if (!CompletionKeys::IsPlayer(other)) return;
    // The tag test says nothing about being alive, so that is asked of the player itself. Repeated
    // entries are harmless because Record refuses a known key.
    if (!Player::instance || Player::instance->isDead) return;
    CompletionKeys::Record(key);
}

}  // namespace game
