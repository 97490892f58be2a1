/*
 * Runs a pencil's life from its material to its removal. OnStart drops a pencil whose kind is
 * already saved and subscribes the rest to the channel on which collectors announce their kind.
 * StartCollection replaces the base sequence, calls OnCollectFinished to record the kind and
 * update the screens, then publishes the text that removes its duplicates.
 */
#include "game/world/collectibles/collect_pencil.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_screen.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void CollectPencil::DescribeFields(engine::Fields<CollectPencil> f) {
    Collectible::DescribeFields(f);
    f.add("drawingType", &CollectPencil::type);  // "type" names the component in a file
    f.add("destroyIfCollected", &CollectPencil::destroyIfCollected);
    f.add("onCollected", &CollectPencil::onCollected);
    f.add("_meshRenderer", &CollectPencil::_meshRenderer);
}

std::string CollectPencil::MaterialPath(DrawingType type) {
    std::string name = ToString(type);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kMaterialPrefix + name;
}

void CollectPencil::OnCreate() {
    Collectible::OnCreate();
    SetMaterial();
}

void CollectPencil::SetMaterial() {
    // A renderer set by the content wins over the search. If no renderer or no material is found,
    // the mesh keeps its present look.
    if (!_meshRenderer) _meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
    if (!_meshRenderer) return;
    if (auto material = world().resources().Load<engine::Material>(MaterialPath(type)))
        _meshRenderer->SetSharedMaterial(std::move(material));
}

void CollectPencil::OnStart() {
    if (destroyIfCollected) {
        const std::vector<DrawingType> collected = SaveGameManager::instance().collectedPencils();
        if (std::find(collected.begin(), collected.end(), type) != collected.end())
            world().Destroy(&sceneObject());
    }
    if (Messenger::instance && !_subscribed) {
        Messenger::instance->Subscribe(kChannel, {this, &CollectPencil::OnCollectPencil});
        _subscribed = true;
    }
}

void CollectPencil::OnDestroy() {
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe(kChannel, {this, &CollectPencil::OnCollectPencil});
}

void CollectPencil::OnCollectPencil(const Message& message) {
    // The text carries the kind, so pencils of other kinds ignore it. The collector is subscribed
    // too, but StartCollection removes it without this delay.
    if (message.message == DestroyText(type)) world().Destroy(&sceneObject(), kSameKindDelay);
}

// Follows the base sequence with two additions: the friend pencil's stop and the message to its
// duplicates. A change to the base timing has to be repeated here.
engine::Routine CollectPencil::StartCollection() {
    co_await engine::EndOfFrame();
    StartPickUpCinematic();
    co_await engine::Seconds(pickUpTime);
    if (cutsceneInfo.enabled) {
        // This sits inside the cinematic branch, so a friend pencil without a cinematic does not
        // stop the player.
        if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
        // The friend's pencil opens the evil friend's drawing: the player waits for it.
        if (type == DrawingType::Friend && Player::instance) Player::instance->DisableMovement();
        co_await engine::Seconds(kAfterCinematic);
    }
    OnCollectFinished();
    if (Messenger::instance) Messenger::instance->Publish(kChannel, Message(this, DestroyText(type)));
    world().Destroy(sceneObject());
}

void CollectPencil::OnCollectFinished() {
    SaveGameManager& save = SaveGameManager::instance();
    if (type != DrawingType::Friend) {
        // Read before save.CollectPencil below records the kind; read afterwards, the first leaf
        // would look already collected and its popup would never show.
        const std::vector<DrawingType> collected = save.collectedPencils();
        const bool firstLeaf = type == DrawingType::Leaf &&
                               std::find(collected.begin(), collected.end(), type) == collected.end();
        if (firstLeaf) {
            if (auto* screen = engine::Ask<WorldScreen>())
                screen->ShowFirstCollectPopup(CollectibleType::Pencil);
        }
        const bool tool =
            type == DrawingType::Pickaxe || type == DrawingType::Sword || type == DrawingType::Key;
        if (tool && !save.saveData.sketchbookCollected) save.saveData.sketchbookCollected = true;
        save.CollectPencil(type);
    }
    // Comes after the recording above, so the check runs with this pencil already handed to the
    // save. The friend pencil passes through here as well, although it records nothing.
    if (SaveGameManager::isDLC() && save.CheckSkarrowCollectionsCompleted())
        save.EarnAchievement(GameAchievement::SkarrowAllItems, true);
    // The bars show the new pencil, and a tool with nothing drawn for it yet opens the canvas.
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->RefreshGameUI();
    if (DrawingManager::instance) DrawingManager::instance->DrawingForNewPencil(type);
    // Invoked when there are calls from the content or listeners added in code; with neither, it
    // is skipped.
    if (!onCollected.calls.empty() || onCollected.listenerCount() > 0) onCollected.Invoke();
}

}  // namespace game
