/*
 * Carries a crystal from its start state to the save record. OnStart looks the id up and leaves
 * the crystal live, hides it or makes it a ghost. A "show" message leads through
 * AppearWithCutscene to Appear, while jumpTrigger leads through OnFrame to Jump, and both routes
 * end with canCollect set. OnCollectFinished then raises health, records the id and publishes
 * "collected" on the channel that FakeHeartCrystal listens to.
 */
#include "game/world/collectibles/heart_crystal.hpp"

#include <algorithm>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"
#include "game/world/world_screen.hpp"

namespace game {

namespace {
// Returns a reference into the save record, not a copy, and chooses the list anew on each call.
const std::vector<LevelID>& CurrentHeartCrystals() {
    SaveGameManager& save = SaveGameManager::instance();
    return SaveGameManager::isDLC() ? save.skarrowData.collectedHeartCrystals
                                    : save.saveData.collectedHeartCrystals;
}
}  // namespace

void HeartCrystal::DescribeFields(engine::Fields<HeartCrystal> f) {
    Collectible::DescribeFields(f);
    f.add("id", &HeartCrystal::id);
    f.add("heartRenderer", &HeartCrystal::heartRenderer);
    f.add("jumpTrigger", &HeartCrystal::jumpTrigger);
    f.add("hidden", &HeartCrystal::hidden);
}

void HeartCrystal::OnCreate() {
    Collectible::OnCreate();
    rigidbody = GetComponent<engine::Rigidbody>();
}

void HeartCrystal::OnStart() {
    const std::vector<LevelID>& collected = CurrentHeartCrystals();
    if (std::find(collected.begin(), collected.end(), id) != collected.end()) BecomeGhost();
    // A hidden crystal cannot be taken until Appear or Jump sets canCollect again.
    if (hidden) {
        canCollect = false;
        if (_animator) _animator->Play(kHiddenState);
    }
    // _subscribed keeps a repeated start from subscribing twice, since OnDestroy unsubscribes
    // once.
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &HeartCrystal::OnHeartContainerMessage});
        _subscribed = true;
    }
}

void HeartCrystal::BecomeGhost() {
    if (_animator) _animator->SetEnabled(false);
    if (heartRenderer) {
        if (auto material = heartRenderer->material()) material->SetColor(kGhostColor);
        heartRenderer->sceneObject().SetActive(true);
    }
    // Being disabled doubles as the collected mark: AppearWithCutscene tests enabled() and leaves
    // a ghost alone.
    SetEnabled(false);
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer != heartRenderer.get()) renderer->SetEnabled(false);
    }
}

void HeartCrystal::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &HeartCrystal::OnHeartContainerMessage});
}

void HeartCrystal::OnHeartContainerMessage(const Message& message) {
    if (message.message == "show") AppearWithCutscene();
}

void HeartCrystal::AppearWithCutscene() {
    if (!enabled()) return;  // already collected: the ghost stays as it is
    if (MusicController::instance) MusicController::instance->SecretFind();
    // Switched on first: a routine of an object that is off would not run.
    sceneObject().SetActive(true);
    // The crystal appears one second into the cinematic; a hidden one keeps canCollect false until
    // then.
    CallLater("Appear", kAppearDelay);
    if (_animator) _animator->Play(kHiddenState);
    if (MainCamera::instance) {
        MainCamera::instance->StartCinematic(&transform(), 0.5f, true);
        MainCamera::instance->EndWhenTargetReached(kAppearCinematicHold);
    }
}

void HeartCrystal::Appear() {
    if (_animator) _animator->Play(kAppearState);
    canCollect = true;
}

void HeartCrystal::Jump() {
    // Detached first, so that the local scale is measured against the world and growing to 1 gives
    // full size whatever the old parent's scale was.
    transform().SetParent(nullptr, true);
    jumped = true;
    canCollect = true;
    if (rigidbody) {
        rigidbody->SetKinematic(false);
        rigidbody->SetUseGravity(true);
        rigidbody->AddForce(kJumpVelocity, engine::ForceMode::VelocityChange);
    }
}

void HeartCrystal::OnFrame() {
    Collectible::OnFrame();
    const engine::Vector3 scale = transform().localScale();
    // Grows by 1 per second on each axis: from 0.4, a frame of 0.02 s gives 0.42, and full size
    // takes about 0.6 s. Only x is compared with 1, so this relies on a uniform scale.
    if (jumped && scale != engine::Vector3(1.0f)) {
        engine::Vector3 grown = scale + engine::Vector3(1.0f) * time().deltaTime();
        if (grown.x > 1) grown = engine::Vector3(1.0f);
        transform().SetLocalScale(grown);
    }
    if (jumpTrigger) {
        // Cleared before the jump, so one switch gives one jump.
        jumpTrigger = false;
        Jump();
    }
}

void HeartCrystal::OnCollisionEnter(const engine::Collision& collision) {
    if (!jumped || collision.tag() != TagConstants::Terrain) return;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (rigidbody) {
        // Kinematic again and without gravity, the crystal rests where it touched down although
        // its box no longer collides.
        rigidbody->SetKinematic(true);
        rigidbody->SetUseGravity(false);
    }
}

void HeartCrystal::OnCollectFinished() {
    if (Player::instance) {
        // The heart bar shows no more than Constants::maxHearts.
        Player::instance->maxHealth = std::min(Player::instance->maxHealth + 1, Constants::maxHearts);
        // Fills health to the maximum even when the cap kept the maximum from rising.
        Player::instance->health = static_cast<float>(Player::instance->maxHealth);
    }
    SaveGameManager& save = SaveGameManager::instance();
    // The first-heart drop-down answers the main game's record, also in the expansion.
    if (save.saveData.collectedHeartCrystals.empty()) {
        save.EarnAchievement(GameAchievement::FirstHeartContainer, false);
        if (auto* screen = engine::Ask<WorldScreen>())
            screen->ShowFirstCollectPopup(CollectibleType::HeartPiece);
    }
    // Comes after the emptiness test above, so this crystal does not hide that it is the first,
    // and before the expansion's completion check, so that check can count it.
    save.CollectHeartCrystal(id);
    if (SaveGameManager::isDLC() && save.CheckSkarrowCollectionsCompleted())
        save.EarnAchievement(GameAchievement::SkarrowAllItems, true);
    if (Messenger::instance) Messenger::instance->Publish(kChannel, Message(this, "collected"));
}

}  // namespace game
