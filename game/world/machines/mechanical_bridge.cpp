/*
 * Keeps one flag for the bridge's state and changes animation and collider only when that flag
 * flips. The flag starts false, so Off does nothing until On has run.
 */
#include "game/world/machines/mechanical_bridge.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"

namespace game {

void MechanicalBridge::OnCreate() {
    _animator = GetComponentInChildren<engine::Animator>(true);
    _collider = GetComponentInChildren<engine::Collider>(true);
}

void MechanicalBridge::On() {
    if (_on) return;
    _on = true;
    engine::Log::Info(name() + " lowered");
    if (_animator) _animator->SetTrigger("On");
    // Switches off the whole scene object that holds the collider, so anything else on that object
    // goes with it.
    if (_collider) _collider->sceneObject().SetActive(false);
}

void MechanicalBridge::Off() {
    if (!_on) return;
    _on = false;
    if (_animator) _animator->SetTrigger("Off");
    if (_collider) _collider->sceneObject().SetActive(true);
}

}  // namespace game
