/*
 * Tracks player presence from enter and exit reports, with both passing through the same test for
 * a living, tagged figure. Entering also stores the figure, which the per-frame check then watches
 * for death, since a dead figure's exit no longer clears the flag.
 */
#include "game/actors/player_trigger.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/player.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void PlayerTrigger::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    if (!collider) collider = GetComponent<engine::Collider>();
}

Stickman* PlayerTrigger::LivingPlayer(engine::Collider& other) {
    if (!other.CompareTag(TagConstants::Player)) return nullptr;
    // The tagged collider may sit on a child object of the figure, so the search goes up through
    // the parents. A tagged collider without a Stickman above it yields null.
    auto* figure = other.GetComponentInParent<Stickman>();
    return figure && !figure->isDead ? figure : nullptr;
}

void PlayerTrigger::MarkPresentIfLivingPlayer(engine::Collider& other) {
    if (auto* player = LivingPlayer(other)) {
        _player = player;
        _playerIsPresent = true;
    }
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) { MarkPresentIfLivingPlayer(other); }

void PlayerTrigger::OnTriggerExit(engine::Collider& other) {
    if (LivingPlayer(other)) _playerIsPresent = false;
}

// A presence an owner set counts for the scene's player too, so a dead player clears it whoever set it.
void PlayerTrigger::OnFrame() {
    if (!_playerIsPresent) return;
    const bool playerDead = Player::instance && Player::instance->isDead;
    if (playerDead || (_player && _player->isDead)) _playerIsPresent = false;
}

void PlayerTrigger::DescribeFields(engine::Fields<PlayerTrigger> f) {
    f.add("collider", &PlayerTrigger::collider);
}

}  // namespace game
