/*
 * Joins three ways of ending a fire column, the chopped hit box, an explosion and an earlier
 * recorded completion, with the burning of a player inside it. OnFrame polls the hit box and the
 * attack trigger, while GoOut shuts both box and flames. In the expansion DeathComplete writes the
 * record that OnCreate reads on the next load.
 */
#include "game/creatures/fire/enemy_fire_column.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/animation_events/animator_audio.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/creatures/fire/flamerock_attack_trigger.hpp"
#include "game/world/interactable_destructable.hpp"
#include "game/world/puzzle_id.hpp"

namespace game {

void EnemyFireColumn::DescribeFields(engine::Fields<EnemyFireColumn> f) {
    Creature::DescribeFields(f);
    f.add("attackTrigger", &EnemyFireColumn::attackTrigger)
        .add("damage", &EnemyFireColumn::damage, 0.0f, 100000.0f)
        .add("flames", &EnemyFireColumn::flames);
}

std::string EnemyFireColumn::puzzleID() const { return PuzzleIds::Of(sceneObject()); }

void EnemyFireColumn::OnCreate() {
    if (PuzzleIds::InExpansion() && PuzzleIds::Completed(puzzleID())) {
        // The flag makes OnStart and OnFrame do nothing should they still run before the object is
        // gone; the base creation has been skipped for it.
        _removed = true;
        world().Destroy(&sceneObject());
        return;
    }
    Creature::OnCreate();
    animator = GetComponentInChildren<engine::Animator>(true);
    if (animator) animator->logWarnings = false;
    _choppable = GetComponent<InteractableDestructable>();
    if (_choppable) {
        // The cast drops the fraction, so a maxHealth of 7.9 gives 7 hit points.
        _choppable->maxHealth = static_cast<int>(maxHealth);
        _choppable->Setup();  // its hit points follow the new maximum whichever was created first
    }
}

void EnemyFireColumn::OnStart() {
    if (_removed) return;
    Creature::OnStart();
}

void EnemyFireColumn::OnFrame() {
    if (_removed) return;
    Creature::OnFrame();
    // A dying column has its flames off: it burns no one, hit box or not.
    if (currentAction == CreatureAction::Dying || currentAction == CreatureAction::Dead) return;
    // An enabled box that no longer takes interaction has been chopped down. This comes before the
    // frozen check, so a frozen column can still be felled.
    if (_choppable && _choppable->enabled() && !_choppable->enableInteraction) {
        Die();
        GoOut();
        return;
    }
    if (currentAction == CreatureAction::Frozen) return;
    // Asked for on each frame the player is inside, with the full damage and no scaling by frame
    // time.
    if (attackTrigger && attackTrigger->playerIsPresent() && Player::instance)
        Player::instance->Hurt(damage, DamageSource::FlameRock);
}

void EnemyFireColumn::GoOut() {
    if (_choppable) _choppable->SetEnabled(false);
    if (flames) flames->SetActive(false);
}

void EnemyFireColumn::UpdatePlayerInSight() {
    // Sighting happens once per column; later calls return here, so the combat music is queued a
    // single time.
    if (_playerSighted) return;
    _playerSighted = true;
    PlayerJustSighted();
}

void EnemyFireColumn::PlayerJustSighted() {
    Creature::PlayerJustSighted();
    if (MusicController::instance) MusicController::instance->QueueMusic(MusicQueue::Combat);
}

void EnemyFireColumn::DeathComplete() {
    if (PuzzleIds::InExpansion()) PuzzleIds::Complete(puzzleID());
    Creature::DeathComplete();
}

void EnemyFireColumn::OnIced() {
    Creature::OnIced();
    if (_animatorAudio && _animatorAudio->audioSource) _animatorAudio->audioSource->Stop();
}

void EnemyFireColumn::Hit() {
    if (animator) animator->SetTrigger("Hit");
}

// The dying state set by Die makes OnFrame return early, and GoOut closes the box, so the chopping
// path does not follow.
void EnemyFireColumn::Explode() {
    if (animator) animator->SetTrigger("Die");
    Die();
    GoOut();
}

}  // namespace game
