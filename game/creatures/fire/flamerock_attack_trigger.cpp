/*
 * Adds a wire box to the player trigger. Each frame with the box activated it sets off wired
 * dynamite if flaming, and counts down the wire's life whether flaming or not.
 */
#include "game/creatures/fire/flamerock_attack_trigger.hpp"

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wireable.hpp"
#include "game/world/machines/dynamite.hpp"

namespace game {

void FlamerockAttackTrigger::DescribeFields(engine::Fields<FlamerockAttackTrigger> f) {
    PlayerTrigger::DescribeFields(f);
    f.add("flaming", &FlamerockAttackTrigger::flaming);
}

void FlamerockAttackTrigger::OnCreate() {
    _wireable = GetComponentInChildren<Wireable>(true);
    if (!_wireable) engine::Log::Warning("FlamerockAttackTrigger " + name() + " has no wire box");
}

void FlamerockAttackTrigger::OnFrame() {
    PlayerTrigger::OnFrame();
    if (_wireable && _wireable->activated) {
        // Loads the countdown only on the first activated frame; reloading it on later ones would
        // keep the wire from burning through.
        if (!_justWired) {
            _justWired = true;
            _wireStayCounter = kWireStay;
        }
        // Stands before the countdown's early return, so dynamite goes off without waiting for the
        // wire to burn.
        if (flaming) SetOffWiredDynamite();
        if (_wireStayCounter > 0) {
            _wireStayCounter -= time().deltaTime();
            return;
        }
        // The fire has burnt the wire through: it counts as crossed and the box loses its power.
        _wireable->Test(true, false);
    }
    // Reached when the box is off or the wire has burnt, so the next activation gets the full 3
    // seconds.
    _justWired = false;
}

void FlamerockAttackTrigger::SetOffWiredDynamite() {
    for (const auto& wire : _wireable->connectedWires) {
        if (!wire) continue;
        for (const auto& box : wire->connectedInputs) {
            if (!box || !box->sceneObject().CompareTag("Dynamite")) continue;
            if (auto* dynamite = box->GetComponent<Dynamite>()) dynamite->Explode();
        }
    }
}

}  // namespace game
