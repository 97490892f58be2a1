/*
 * Marks figures by type number as they enter, shows them the zone's mood as a temporary one, and
 * reapplies their default on exit or disabling. The marks tell whom the zone took, and the mood
 * comparison spares a figure whose temporary mood has been changed since.
 */
#include "game/cinematics/npcs/npc_mood_proximity.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "game/cinematics/cutscene_controller.hpp"
#include "game/cinematics/npcs/npc.hpp"

namespace game {

void NPCMoodProximity::OnEnable() {
    // The emplaced array is value-initialised, so the marks start false; enabling again keeps
    // them.
    if (!_stickmanActive) _stickmanActive.emplace();
}

// The numbers index both _stickmanActive and cutsceneActors, so they have to agree with the type
// numbers under which NPC::SetUp registers its actors.
int NPCMoodProximity::GetNumberFromTag(std::string_view tag) {
    if (tag == "Miner") return 2;
    if (tag == "Fisherman") return 6;
    if (tag == "Chef") return 5;
    if (tag == "Scientist") return 4;
    if (tag == "Farmer") return 3;
    return 0;
}

void NPCMoodProximity::TakeIn(engine::Collider& other) {
    if (!enabled() || !_stickmanActive) return;
    const int n = GetNumberFromTag(other.tag());
    // One mark stands for a type, so repeated stay events for a figure already taken do nothing.
    if (n == 0 || (*_stickmanActive)[static_cast<size_t>(n)]) return;
    if (NPC* npc = other.GetComponent<NPC>()) {
        (*_stickmanActive)[static_cast<size_t>(n)] = true;
        npc->SetStickman(mood, false);
    }
}

void NPCMoodProximity::OnTriggerEnter(engine::Collider& other) { TakeIn(other); }

void NPCMoodProximity::OnTriggerStay(engine::Collider& other) {
    if (persistent) TakeIn(other);
}

void NPCMoodProximity::OnTriggerExit(engine::Collider& other) {
    if (!enabled() || !_stickmanActive) return;
    const int n = GetNumberFromTag(other.tag());
    if (n == 0 || !(*_stickmanActive)[static_cast<size_t>(n)]) return;
    NPC* npc = other.GetComponent<NPC>();
    if (!npc || npc->currentVariant != mood) return;
    (*_stickmanActive)[static_cast<size_t>(n)] = false;
    // Passing true leaves currentVariant alone and shows the stored default again.
    npc->SetStickman(npc->defaultVariant, true);
}

void NPCMoodProximity::OnDisable() { ResetAllStickmen(); }

void NPCMoodProximity::ResetAllStickmen() {
    if (!_stickmanActive) return;
    engine::Log::Info("Resetting all stickmen");
    if (!CutsceneController::instance) return;
    for (size_t i = 0; i < _stickmanActive->size(); ++i) {
        if (!(*_stickmanActive)[i]) continue;
        auto* npc = dynamic_cast<NPC*>(CutsceneController::instance->cutsceneActors[i].get());
        if (!npc || npc->currentVariant != mood) continue;
        (*_stickmanActive)[i] = false;
        npc->SetStickman(npc->defaultVariant, true);
        engine::Log::Info("Reset " + ToString(npc->stickmanType) + " to " + ToString(npc->defaultVariant));
    }
}

}  // namespace game
