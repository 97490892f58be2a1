/*
 * Ties joint components to the simulation: enabling one registers it with the running
 * PhysicsWorld, and disabling or destroying it unregisters it. The hinge readings come from the
 * built constraint behind `_state`, and read 0 while there is none.
 */
#include "engine/physics/joint.hpp"

#include "engine/physics/physics_world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

// A copy is a new, unbroken joint with the same settings.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      autoConfigureConnectedAnchor(other.autoConfigureConnectedAnchor),
      connectedAnchor(other.connectedAnchor),
      axis(other.axis),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque),
      _kind(other._kind) {}

Joint::~Joint() = default;

// A joint that was never registered has a null `_physics`, so destroying it does nothing here.
void Joint::OnDestroy() { OnDisable(); }

// ---- the parts that talk to the simulation ------------------------------------------------------

void Joint::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterJoint(*this); }

void Joint::OnDisable() {
    if (_physics) _physics->_impl->UnregisterJoint(*this);
}

float HingeJoint::angle() const {
    if (!_state || !_state->built || !_state->constraint) return 0;
    return glm::degrees(static_cast<btHingeConstraint&>(*_state->constraint).getHingeAngle());
}

float HingeJoint::velocity() const {
    if (!_state || !_state->built) return 0;
    // Bullet hinges turn about the z column of their frame; body a's rotation brings it into world
    // space.
    btVector3 axis = _state->a->body->getWorldTransform().getBasis() *
                     static_cast<btHingeConstraint&>(*_state->constraint).getAFrame().getBasis().getColumn(2);
    btVector3 w = _state->a->body->getAngularVelocity();
    // Without a second body the other side is the still world, and a's own spin is the answer.
    if (_state->b) w -= _state->b->body->getAngularVelocity();
    return glm::degrees(w.dot(axis));
}

}  // namespace engine
