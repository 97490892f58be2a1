/*
 * Runs on two counters fed by messages: "freed" on the npc channel and "killed" on the dragon
 * channel each lower one, and when a counter runs out a routine starts the matching cutscene.
 * Beside that stand entry points, called by name, that send the dragons down, put the villagers at
 * their spawn points and walk them onward. The villager lists are parallel: index i in each
 * belongs to the same villager, so their order must agree.
 */
#include "game/bosses/level_scripts/level8_puzzle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/carried_object.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/cutscene.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/creatures/enemies/enemy_red_dragon.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

void Level8PuzzleController::OnStart() {
    if (Messenger::instance) {
        Messenger::instance->Subscribe("npc", {this, &Level8PuzzleController::OnNPCMessage});
        Messenger::instance->Subscribe("dragon", {this, &Level8PuzzleController::OnDragonMessage});
        // Records that a messenger was there at the start, so OnDestroy only takes back
        // subscriptions that were made.
        _subscribed = true;
    }
    // A Billboard the player already has keeps its own settings.
    if (Player::instance && !Player::instance->sceneObject().Get<Billboard>()) {
        Player::instance->sceneObject().AddWith<Billboard>([](Billboard& b) {
            b.x = false;
            b.y = true;
            b.forceUpdate = true;
        });
    }
    ShowEveryFigureOffScreen();
}

void Level8PuzzleController::ShowEveryFigureOffScreen() {
    // The level's figures walk in and out of view during the cutscenes; they must keep moving there.
    if (Player::instance) {
        if (StickmanDrawing* body = Player::instance->stickman()) body->forceDraw = true;
    }
    for (StickmanDrawing* drawing : world().FindObjectsOfType<StickmanDrawing>()) drawing->forceDraw = true;
}

void Level8PuzzleController::OnDestroy() {
    if (!_subscribed || !Messenger::instance) return;
    Messenger::instance->Unsubscribe("npc", {this, &Level8PuzzleController::OnNPCMessage});
    Messenger::instance->Unsubscribe("dragon", {this, &Level8PuzzleController::OnDragonMessage});
}

void Level8PuzzleController::OnFrame() {
    if (!testPositionNPCsAtSpawn) return;
    // Cleared before the call, so setting the flag once places the villagers once.
    testPositionNPCsAtSpawn = false;
    PositionNPCsAtSpawn();
}

void Level8PuzzleController::OnNPCMessage(const Message& message) {
    if (message.message != "freed") return;
    // Starting from 5, four messages only count down and the fifth reaches 0 and goes on. The
    // start value is a field of its own, so it must match the number of captives in the level.
    if (--NPCsCaptive > 0) return;
    if (Messenger::instance) Messenger::instance->Publish("piranha", Message(this, "kill"));
    StartRoutine(WaitQueueCutscene(dragonsEnterCutscene));
}

void Level8PuzzleController::OnDragonMessage(const Message& message) {
    if (message.message != "killed") return;
    // Counted from dragonsAlive, not from the size of the dragons list, so the two have to agree.
    if (--dragonsAlive > 0) return;
    StartRoutine(WaitQueueCutscene(dragonsDefeatedCutscene));
}

engine::Routine Level8PuzzleController::WaitQueueCutscene(engine::Ref<Cutscene> cutscene) {
    if (CutsceneController::instance && CutsceneController::instance->cutsceneActive())
        co_await engine::NextFrame();
    // The routine holds a Ref, so a cutscene destroyed during the wait is noticed here and not
    // started.
    if (CutsceneController::instance && cutscene) CutsceneController::instance->StartCutscene(cutscene.get());
}

void Level8PuzzleController::DragonsDescend() {
    for (const auto& dragon : dragons) {
        if (!dragon) continue;
        dragon->sceneObject().SetActive(true);
        dragon->Descend();
    }
}

size_t Level8PuzzleController::PlaceableNPCs(
    const std::vector<engine::Ref<engine::Transform>>& points) const {
    // With 5 villagers, 4 spawn points and 5 target points this gives 4, so a smaller index is
    // valid in all three lists. Entries may still be null, which callers check.
    return std::min({NPCs.size(), NPCSpawnPoints.size(), points.size()});
}

void Level8PuzzleController::PositionNPCsAtSpawn() {
    const size_t count = std::min(NPCs.size(), NPCSpawnPoints.size());
    for (size_t i = 0; i < count; ++i) {
        NPC* npc = NPCs[i].get();
        engine::Transform* spawn = NPCSpawnPoints[i].get();
        if (!npc || !spawn) continue;
        engine::Transform& t = npc->transform();
        const engine::Vector3 at = spawn->position();
        // Only x and z come from the spawn point; the villager keeps its own height, so the
        // marker's height does not matter.
        t.SetPositionAndRotation({at.x, t.position().y, at.z}, engine::Quat::Identity());
        // The list of carried objects may be shorter than the others or have gaps; such a villager
        // is placed empty-handed.
        if (i >= NPCCarriedObjects.size() || !NPCCarriedObjects[i]) continue;
        CarriedObject& carried = *NPCCarriedObjects[i];
        engine::Transform& ct = carried.transform();
        // Read before the parent changes, because the correction below needs the world scale from
        // before.
        const engine::Vector3 oldScale = ct.lossyScale();
        ct.SetParent(&t, true);
        carried.EquipTo(npc);
        ct.SetLocalRotation(engine::Quat::Identity());
        // Taken into a hand of another size, it keeps its size in the world.
        const engine::Vector3 newScale = ct.lossyScale();
        // If the world scale went from 1 to 2, the local scale is multiplied by 0.5. A zero
        // component would mean dividing by zero, so the scale is then left alone.
        if (newScale != oldScale && newScale.x != 0 && newScale.y != 0 && newScale.z != 0)
            ct.SetLocalScale(ct.localScale() * (oldScale / newScale));
    }
}

void Level8PuzzleController::AdvanceNPCs() {
    // The first call (npcPos 0) leads to the enter points and the second (npcPos 1) to the idle
    // points; later calls use the enter points again.
    const auto& points = npcPos == 1 ? NPCIdlePoints : NPCEnterPoints;
    const size_t count = PlaceableNPCs(points);
    for (size_t i = 0; i < count; ++i) {
        if (NPCs[i] && points[i]) NPCs[i]->WalkToPoint(points[i]->position());
    }
    ++npcPos;
}

void Level8PuzzleController::DescribeFields(engine::Fields<Level8PuzzleController> f) {
    f.add("dragonsEnterCutscene", &Level8PuzzleController::dragonsEnterCutscene);
    f.add("dragonsDefeatedCutscene", &Level8PuzzleController::dragonsDefeatedCutscene);
    f.add("dragons", &Level8PuzzleController::dragons);
    f.add("NPCs", &Level8PuzzleController::NPCs);
    f.add("NPCCarriedObjects", &Level8PuzzleController::NPCCarriedObjects);
    f.add("NPCSpawnPoints", &Level8PuzzleController::NPCSpawnPoints);
    f.add("NPCEnterPoints", &Level8PuzzleController::NPCEnterPoints);
    f.add("NPCIdlePoints", &Level8PuzzleController::NPCIdlePoints);
    f.add("NPCsCaptive", &Level8PuzzleController::NPCsCaptive);
    f.add("dragonsAlive", &Level8PuzzleController::dragonsAlive);
}

}  // namespace game
