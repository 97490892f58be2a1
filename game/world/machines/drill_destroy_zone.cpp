/*
 * Turns the cart's entry into a countdown and the end of that countdown into a broken wall.
 * OnTriggerEnter slows the cart, starts the effects and raises _destroying; OnFrame then runs
 * destroyTime down. The timer and OnTriggerExit both end in DestroyWall, and _destroyed lets its
 * body run once. Nothing here sets _destroyed back, so a broken zone stays broken and ignores
 * later carts.
 */
#include "game/world/machines/drill_destroy_zone.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/world/machines/drill_cart.hpp"
#include "game/world/machines/drill_zone_hooks.hpp"

namespace game {

namespace {

// The tag sits on the object whose collider was hit, while the DrillCart component may sit there
// or higher up, so the parents are searched second. Null means the collider isn't part of a cart.
DrillCart* CartOf(engine::Collider& other) {
    if (!other.CompareTag(DrillCart::kTag)) return nullptr;
    if (auto* cart = other.GetComponent<DrillCart>()) return cart;
    return other.GetComponentInParent<DrillCart>();
}

void Shake(float factor, float seconds) {
    if (MainCamera* camera = MainCamera::instance.get()) camera->Shake(factor, seconds);
}

}  // namespace

void DrillDestroyZone::DescribeFields(engine::Fields<DrillDestroyZone> f) {
    f.add("wall", &DrillDestroyZone::wall);
    // A value of 0 is allowed: the first frame after entry subtracts its delta and breaks the
    // wall.
    f.add("destroyTime", &DrillDestroyZone::destroyTime, 0.0f, 600.0f);
    f.add("playOnEnter", &DrillDestroyZone::playOnEnter);
    f.add("destroyDrill", &DrillDestroyZone::destroyDrill);
    f.add("particleContainers", &DrillDestroyZone::particleContainers);
    f.add("wallDestroySound", &DrillDestroyZone::wallDestroySound);
    f.add("callMethods", &DrillDestroyZone::callMethods);
    f.add("secret", &DrillDestroyZone::secret);
}

void DrillDestroyZone::OnCreate() { _audioSource = GetComponent<engine::AudioSource>(); }

void DrillDestroyZone::OnTriggerEnter(engine::Collider& other) {
    if (_destroyed) return;
    DrillCart* cart = CartOf(other);
    if (!cart) return;
    // Kept so that DestroyWall, which gets no collider, can give this cart its speed back.
    _drill = cart;
    cart->slow = true;
    _destroying = true;
    if (playOnEnter) PlayCutscene();
    if (destroyDrill) cart->destroying = true;
    for (const auto& container : particleContainers) {
        if (container) container->SetActive(true);
    }
    if (_audioSource) _audioSource->Play();
    Shake(0.05f, 10);
}

void DrillDestroyZone::PlayCutscene() {
    if (CutsceneController* controller = CutsceneController::instance.get()) {
        controller->StartCutscene(playOnEnter.get());
    }
    // The hooks run whether or not a cutscene controller was found. A level without a puzzle only
    // logs the warning, and the creatures are still told.
    const std::vector<DrillZonePuzzle*> puzzles = world().providers().FindAll<DrillZonePuzzle>();
    if (puzzles.empty()) engine::Log::Warning("No puzzle controller found!!!");
    for (DrillZonePuzzle* puzzle : puzzles) puzzle->DisableForDrill();
    for (DrillZoneCreature* creature : world().providers().FindAll<DrillZoneCreature>())
        creature->OnDrillCutscene();
}

void DrillDestroyZone::OnFrame() {
    if (!_destroying) return;
    // The configured field is itself the running timer. With 0.5 and frames of 0.2 s it goes 0.3,
    // 0.1, -0.1, and the wall breaks on the third frame.
    destroyTime -= time().deltaTime();
    if (destroyTime <= 0) DestroyWall();
}

void DrillDestroyZone::OnTriggerExit(engine::Collider& other) {
    if (_destroyed || !other.CompareTag(DrillCart::kTag)) return;
    DestroyWall();
}

void DrillDestroyZone::DestroyWall() {
    if (_destroyed) return;
    Shake(0.1f, 1);
    if (_audioSource) {
        // The drilling sound ends before the break clip starts on the same source.
        _audioSource->Stop();
        if (wallDestroySound) _audioSource->PlayOneShot(wallDestroySound);
    }
    _destroying = false;
    if (wall) {
        // Walks a copy of the child list, so the loop holds even if switching a child alters the
        // hierarchy. Each child flips its own flag, so a second pass would bring the whole wall
        // back; the _destroyed check above prevents that.
        for (engine::Transform* child : std::vector<engine::Transform*>(wall->transform().children())) {
            child->sceneObject().SetActive(!child->sceneObject().activeSelf());
        }
    }
    // Set before callMethods runs, so a listener that calls DestroyWall again returns at once.
    _destroyed = true;
    engine::Log::Info(name() + ": the drill broke through " + (wall ? wall->name : std::string("its wall")));
    // Only the slowing is undone. A cart marked as destroying on entry keeps that mark.
    if (_drill) _drill->slow = false;
    if (secret && MusicController::instance) MusicController::instance->SecretFind();
    if (!callMethods.calls.empty() || callMethods.listenerCount() > 0) callMethods.Invoke();
}

}  // namespace game
