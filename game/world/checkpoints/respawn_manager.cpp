/*
 * Holds the checkpoint to come back to and carries out the respawn. It starts with the checkpoint
 * on the object tagged PlayerSpawn, and Checkpoint::Activate replaces it through the static
 * instance. Respawn falls back to a full level reload when there is no checkpoint or the player
 * cannot be placed.
 */
#include "game/world/checkpoints/respawn_manager.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/core/scenes/additive_level_loader.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/checkpoints/heart_refill_carrier.hpp"

namespace game {

engine::Ref<RespawnManager> RespawnManager::instance;

void RespawnManager::OnCreate() { instance = this; }

void RespawnManager::OnEnable() {
    if (_setUp) return;
    _setUp = true;
    // The starting checkpoint is not marked activated, so it can still activate later in the usual
    // way.
    if (engine::SceneObject* spawn = world().FindWithTag("PlayerSpawn"))
        activeCheckpoint = spawn->Get<Checkpoint>();
}

void RespawnManager::OnDestroy() {
    // If another manager has already taken over the instance, destroying this one must not clear
    // it.
    if (instance.get() == this) instance.reset();
}

void RespawnManager::Respawn() {
    Checkpoint* checkpoint = activeCheckpoint.get();
    if (!checkpoint) {
        Reload();
        return;
    }
    // The offset lifts the player 7 units: a checkpoint at (10, 2, 0) gives a respawn position of
    // (10, 9, 0).
    Player* player = Player::instance.get();
    // A player that cannot come back here (no figure saved to put on) gets the level afresh, where a
    // figure can be drawn, rather than staying dead with no way on.
    if (!player || !player->Respawn(checkpoint->transform().position() + _spawnOffset)) {
        engine::Log::Warning("The player could not respawn at the checkpoint; the level is reloaded");
        Reload();
        return;
    }
    engine::Log::Info("Respawned at checkpoint " + checkpoint->sceneObject().name);
    // Reached only once the player is back; the failure paths above restart the whole level
    // instead.
    if (checkpoint->levelReload) checkpoint->levelReload->LoadLevel();
    if (checkpoint->changeBackgroundColor) {
        if (engine::Camera* camera = engine::Camera::main())
            camera->backgroundColor = checkpoint->newBackgroundColor;
    }
}

void RespawnManager::Reload() {
    // Must come before the reload, while the heart bar can still save its progress.
    if (auto* hearts = world().providers().Find<HeartRefillCarrier>()) hearts->CarryCooldownOver();
    SceneLoader::Reload();
}

}  // namespace game
