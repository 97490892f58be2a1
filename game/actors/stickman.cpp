#include "game/actors/stickman.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/i_tool.hpp"
#include "game/actors/interact_target.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

Stickman::Stickman() = default;

StickmanDrawing* Stickman::stickman() const { return _stickmanDrawing.get(); }
InteractTarget* Stickman::interactTarget() const { return _interactTarget.get(); }

void Stickman::OnCreate() {
    collider = GetComponent<engine::Collider>();
    rigidbody = GetComponent<engine::Rigidbody>();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
    audioSource = GetComponent<engine::AudioSource>();
}

void Stickman::OnStart() {}
void Stickman::OnPhysicsStep() {}
void Stickman::OnLateFrame() { UpdateShadow(); }
void Stickman::UpdateAlive() {}
void Stickman::UpdateHealthAndDamage() {}
void Stickman::UpdateShadow() {}
void Stickman::UpdateInput() { _walkTargetJustUpdated = false; }
void Stickman::SetInteractTarget(InteractTarget* target) { _interactTarget = target; }
void Stickman::SetInteractTargetAction() {}

void Stickman::WalkToPoint(const engine::Vector2& newTarget) {
    _target = newTarget;
    movingTowardTarget = true;
}

void Stickman::WalkToPoint(const engine::Vector3& newTarget) {
    WalkToPoint(engine::Vector2(newTarget.x, yWalking ? newTarget.y : newTarget.z));
}

void Stickman::SetInInk(bool flag) { inInk = flag; }
void Stickman::Hurt(float amount, DamageSource) { health -= amount; }
void Stickman::GainHealth(float amount) { health += amount; }
void Stickman::Die(DamageSource) { isDead = true; }
void Stickman::SetStickmanDrawing(StickmanDrawing& body) { _stickmanDrawing = &body; }
void Stickman::SetColliderSize(const engine::Vector3&) {}
void Stickman::AdaptToStickman() {}

void Stickman::StopMovement() {
    movingTowardTarget = false;
    moving = false;
    _target = engine::Vector2(0.0f);
    _pathAroundWater = false;
}

void Stickman::SetAction(StickmanAction newAction) { currentAction = newAction; }
void Stickman::CancelAction() { SetAction(StickmanAction::Idle); }
void Stickman::CorrectAnimatorSpeed() {}
void Stickman::Equip(ITool* tool, bool) { activeTool = tool; }
void Stickman::Unequip(bool) { activeTool.reset(); }
void Stickman::HitWater() {}
StickmanAction Stickman::GetAction() const { return StickmanAction::Idle; }
void Stickman::PlayVoice(StickmanVoice) {}
void Stickman::Shrink(float, bool) {}
bool Stickman::PathTo(const engine::Vector3&) { return pathWalking; }
void Stickman::WalkOnPath(const std::vector<engine::Vector3>&) {}
void Stickman::SetIsKinematic(bool) {}

}  // namespace game
