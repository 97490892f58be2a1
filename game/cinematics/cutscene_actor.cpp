/*
 * Stores the arguments of each request and raises that kind's flag; nothing here lowers a flag.
 * There is one slot per kind, so a second SetBool made before the first is read replaces its name
 * and value.
 */
#include "game/cinematics/cutscene_actor.hpp"

namespace game {

void CutsceneActor::SetTrigger(const std::string& name) {
    triggerName = name;
    triggerNeedsUpdate = true;
}

void CutsceneActor::SetBool(const std::string& name, bool value) {
    boolName = name;
    boolValue = value;
    boolNeedsUpdate = true;
}

void CutsceneActor::SetFloat(const std::string& name, float value) {
    floatName = name;
    floatValue = value;
    floatNeedsUpdate = true;
}

void CutsceneActor::SetInt(const std::string& name, int value) {
    intName = name;
    intValue = value;
    intNeedsUpdate = true;
}

void CutsceneActor::SetMovement(const engine::Vector3& position) {
    movementTarget = position;
    movementNeedsUpdate = true;
}

void CutsceneActor::SetState(int value) {
    state = value;
    stateNeedsUpdate = true;
}

}  // namespace game
