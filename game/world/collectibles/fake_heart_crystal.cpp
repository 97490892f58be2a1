/*
 * Settles at creation whether the crystal stands as placed, is destroyed or becomes a ghost, by
 * looking up id in the save record. With destroyIfCollected it also listens on
 * HeartCrystal::kChannel, and _subscribed remembers that, so OnDestroy takes back only a
 * subscription that was made.
 */
#include "game/world/collectibles/fake_heart_crystal.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/collectibles/heart_crystal.hpp"

namespace game {

void FakeHeartCrystal::DescribeFields(engine::Fields<FakeHeartCrystal> f) {
    f.add("id", &FakeHeartCrystal::id);
    f.add("heartRenderer", &FakeHeartCrystal::heartRenderer);
    f.add("destroyIfCollected", &FakeHeartCrystal::destroyIfCollected);
}

void FakeHeartCrystal::OnCreate() {
    if (destroyIfCollected && Messenger::instance) {
        // Subscribed before the lookup below, so a crystal destroyed there reaches OnDestroy with
        // _subscribed already set.
        Messenger::instance->Subscribe(HeartCrystal::kChannel,
                                       {this, &FakeHeartCrystal::OnHeartContainerMessage});
        _subscribed = true;
    }
    _animator = GetComponentInChildren<engine::Animator>(true);
    SaveGameManager& save = SaveGameManager::instance();
    // The expansion has its own list, so the same id can be collected in one game and not in the
    // other.
    const auto& collected = SaveGameManager::isDLC() ? save.skarrowData.collectedHeartCrystals
                                                     : save.saveData.collectedHeartCrystals;
    if (std::find(collected.begin(), collected.end(), id) == collected.end()) return;
    if (destroyIfCollected) {
        world().Destroy(sceneObject());
        return;
    }
    if (_animator) _animator->SetEnabled(false);
    if (heartRenderer) {
        if (auto material = heartRenderer->material()) material->SetColor(HeartCrystal::kGhostColor);
        heartRenderer->sceneObject().SetActive(true);
    }
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // Without a heartRenderer nothing matches the exception, so every renderer found here goes
        // off and no ghost shows.
        if (renderer != heartRenderer.get()) renderer->SetEnabled(false);
    }
    SetEnabled(false);
}

void FakeHeartCrystal::OnHeartContainerMessage(const Message& message) {
    if (destroyIfCollected && message.message == "collected") world().Destroy(sceneObject());
}

void FakeHeartCrystal::OnDestroy() {
    // Unsubscribe gets the same object and method pair that Subscribe was given, and is skipped
    // when there is no Messenger left to call.
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(HeartCrystal::kChannel,
                                         {this, &FakeHeartCrystal::OnHeartContainerMessage});
}

}  // namespace game
