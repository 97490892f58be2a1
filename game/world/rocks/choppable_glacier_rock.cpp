/*
 * Hits drive the crack animators, and the breaking blow starts two things side by side: the
 * pencil's flight, advanced by OnFrame, and the Flow routine, which waits. They meet in the save
 * data: Flow goes on only once the sword is listed among the collected pencils. The player is held
 * from the break until the glacier is told to start.
 */
#include "game/world/rocks/choppable_glacier_rock.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/rocks/glacier.hpp"
#include "game/world/rocks/rock_cracks.hpp"

namespace game {

namespace {
bool InCutscene() { return MainCamera::instance && MainCamera::instance->inCutscene; }

bool SwordFound() {
    const auto& pencils = SaveGameManager::instance().saveData.collectedPencils;
    return std::find(pencils.begin(), pencils.end(), DrawingType::Sword) != pencils.end();
}
}  // namespace

void ChoppableGlacierRock::DescribeFields(engine::Fields<ChoppableGlacierRock> f) {
    InteractableDestructable::DescribeFields(f);
    f.add("glacier", &ChoppableGlacierRock::glacier)
        .add("swordPencil", &ChoppableGlacierRock::swordPencil)
        .add("animators", &ChoppableGlacierRock::animators);
}

// The crack animators stay off until the first hit, when OnInteraction hands them to ShowHit.
void ChoppableGlacierRock::Setup() {
    InteractableDestructable::Setup();
    for (const auto& animator : animators) {
        if (animator) animator->SetEnabled(false);
    }
    // Frozen in the ice, the pencil cannot be picked up.
    if (swordPencil) {
        if (engine::Collider* collider = swordPencil->OwnCollider()) collider->SetEnabled(false);
    }
}

void ChoppableGlacierRock::OnInteraction() {
    InteractableDestructable::OnInteraction();
    // Runs after the base reaction and before the flag is set, so the second argument is true on
    // the first hit only.
    RockCracks::ShowHit(animators, !_animsActive, _hp, maxHealth);
    _animsActive = true;
}

void ChoppableGlacierRock::OnDeath() {
    InteractableDestructable::OnDeath();
    StartRoutine(RockCracks::SetDeadAtEndOfFrame(_animators));
    RockCracks::DisableColliders(*this);
    SetColor(engine::Color::white());
    // StartSpit reads the pencil's transform unchecked, so it needs this test. Flow starts either
    // way and waits for the sword to be found.
    if (swordPencil) StartSpit();
    StartRoutine(Flow());
}

void ChoppableGlacierRock::OnFrame() {
    InteractableDestructable::OnFrame();
    if (_spitSword) FlySword();
}

// The pose is saved once, so every step of the flight is computed from a fixed start rather than
// from the previous frame.
void ChoppableGlacierRock::StartSpit() {
    _spitSword = true;
    _spitSwordCounter = 0;
    _swordStartPosition = swordPencil->transform().position();
    _swordStartRotation = swordPencil->transform().rotation();
}

void ChoppableGlacierRock::FlySword() {
    // The pencil may be gone before the flight ends; the flight is then dropped without
    // collecting.
    if (!swordPencil) {
        _spitSword = false;
        return;
    }
    _spitSwordCounter += time().deltaTime();
    if (_spitSwordCounter > _spitSwordTime) {
        // Undoes the disabling from Setup before the pencil is collected.
        if (engine::Collider* collider = swordPencil->OwnCollider()) collider->SetEnabled(true);
        swordPencil->OnCollect();
        _spitSword = false;
        return;
    }
    const float t = _spitSwordCounter / _spitSwordTime;
    // The player's position is read anew each frame, so the pencil homes in on a moving player.
    // Without a player it rises and falls on the spot.
    const engine::Vector3 to =
        Player::instance ? Player::instance->transform().position() : _swordStartPosition;
    engine::Transform& pencil = swordPencil->transform();
    pencil.SetRotation(engine::Quat::Slerp(_swordStartRotation, engine::Quat::Identity(), t));
    // A straight line plus a sine arch that is zero at both ends: after 0.375 of 0.75 seconds t is
    // 0.5, so the pencil is halfway there and 5 units above the line.
    pencil.SetPosition(_swordStartPosition + (to - _swordStartPosition) * t +
                       engine::Vec::up * (kSpitHeight * std::sin(std::numbers::pi_v<float> * t)));
}

void ChoppableGlacierRock::HoldPlayer() {
    if (Player::instance) Player::instance->DisableMovement();
}

engine::Routine ChoppableGlacierRock::Flow() {
    HoldPlayer();
    while (InCutscene() || !SwordFound() || time().timeScale != 1) {
        // Something else may give movement back during the wait, so it is taken away again, except
        // in a cutscene, which is left to itself.
        if (!InCutscene() && Player::instance && Player::instance->allowMovement()) HoldPlayer();
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(kFlowDelay);
    // Movement may have been allowed again during the delay; the player must be still when
    // boarding the floe.
    HoldPlayer();
    if (glacier) glacier->StartFlow();
}

}  // namespace game
