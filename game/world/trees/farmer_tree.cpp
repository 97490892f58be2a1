/*
 * A single timed routine runs the watering scene, started when a collider with the farmer's tag
 * enters the trigger. It first waits for the DeadTree on the same object to glow, then moves
 * through camera, message, growth and the farmer's exit with fixed pauses, about 6.25 seconds in
 * all. References are checked at each step, so a missing one skips its step and the scene goes on.
 */
#include "game/world/trees/farmer_tree.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/world/trees/dead_tree.hpp"

namespace game {

void FarmerTree::DescribeFields(engine::Fields<FarmerTree> f) {
    f.add("farmer", &FarmerTree::farmer).add("farmerTarget2", &FarmerTree::farmerTarget2);
    f.add("inkDestroy", &FarmerTree::inkDestroy);
}

void FarmerTree::OnCreate() { _deadTree = GetComponent<DeadTree>(); }

void FarmerTree::OnTriggerEnter(engine::Collider& other) {
    if (_farmerArrived || !other.sceneObject().CompareTag(kFarmerTag)) return;
    // Set before the routine starts, so later entries cannot start a second scene or multiply the
    // ink damage again.
    _farmerArrived = true;
    StartRoutine(WaterTheTree());
}

engine::Routine FarmerTree::WaterTheTree() {
    // There is no time limit on this wait, but a missing tree ends it at once.
    co_await engine::Until([this] { return !_deadTree || _deadTree->glowing(); });
    co_await engine::Seconds(1);
    if (MainCamera* camera = MainCamera::instance.get()) {
        camera->EndCinematic(true);
        camera->StartCinematic(&transform(), camera->zoom, true);
    }
    if (CutsceneController::instance) CutsceneController::instance->Reset();
    co_await engine::Seconds(1.25f);

    engine::Log::Info("The farmer waters his tree");
    if (Messenger::instance) Messenger::instance->Publish("level1", Message(this, "wateringcan"));
    co_await engine::Seconds(1);

    if (MainCamera* camera = MainCamera::instance.get())
        camera->UpdateCinematic(transform().position() + engine::Vector3(0, 10, 0), 0.8f);
    if (farmer && farmer->speechBubble) farmer->speechBubble->Hide();
    if (_deadTree)
        _deadTree->Grow(_deadTree->transform().localScale() + engine::Vector3(2, 3, 2), kWateringGrowthTime);
    if (inkDestroy) inkDestroy->damage *= kInkDamageFactor;
    // As long as kWateringGrowthTime, so the farmer leaves about when the growth ends.
    co_await engine::Seconds(2);

    if (farmer && farmerTarget2) farmer->WalkToPoint(farmerTarget2->position());
    co_await engine::Seconds(1);
    if (MainCamera* camera = MainCamera::instance.get()) camera->EndCinematic(true);
}

}  // namespace game
