/*
 * Keeps a body's settings and motion in members and forwards changes to a Bullet body while the
 * object is in the simulation. The pointer _state decides which side counts: while it is null,
 * setters only store values or write the transform, and forces are dropped; once it is set,
 * velocity and placement are read from and written to Bullet. OnEnable registers the body with
 * PhysicsWorld, and OnDisable, which OnDestroy also calls, takes it out again. Pushes and velocity
 * changes are ignored for a simulated kinematic body.
 */
#include "engine/physics/rigidbody.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics_world_impl.hpp"

namespace engine {

// A copy takes the settings and the motion, never the original's place in the simulation.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints),
      _velocity(other.velocity()),
      _angularVelocity(other.angularVelocity()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::SetDrag(float drag) {
    if (drag < 0) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': drag cannot be negative (got " +
                     std::to_string(drag) + ")");
        return;
    }
    _drag = drag;
    // Drag is a plain number in _state, so a change needs no Bullet call and does not wake the
    // body.
    if (_state) _state->drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag < 0) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': angular drag cannot be negative (got " +
                     std::to_string(drag) + ")");
        return;
    }
    _angularDrag = drag;
    if (_state) _state->angularDrag = drag;
}

// ---- the parts that talk to the simulation ------------------------------------------------------

void Rigidbody::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterBody(*this); }

void Rigidbody::OnDisable() {
    // A null _physics means there is no world to unregister from.
    if (_physics) _physics->_impl->UnregisterBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also rejects NaN, which a plain mass <= 0 would let through.
    if (!(mass > 0)) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': mass must be above zero (got " +
                     std::to_string(mass) + ")");
        return;
    }
    _mass = mass;
    if (_state) _physics->_impl->ApplyMass(*_state);
}

void Rigidbody::SetUseGravity(bool on) {
    _useGravity = on;
    if (_state) {
        _physics->_impl->ApplyGravity(*_state);
        // Bullet does not integrate sleeping bodies, so a resting one would hang in place after
        // gravity changes unless it is woken.
        _state->body->activate(true);
    }
}

void Rigidbody::SetKinematic(bool on) {
    if (on == _isKinematic) return;
    _isKinematic = on;
    if (_state) {
        // Whatever the transform says now is where the body continues from.
        auto& impl = *_physics->_impl;
        // Keep this order: the pose handed to PlaceBody is read from _state after
        // RememberBodyPlacement has run, and the rebuild comes last, on a body already placed.
        impl.RememberBodyPlacement(*_state);
        impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
        impl.RebuildBody(*_state);
    }
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    _constraints = constraints;
    if (_state) {
        _physics->_impl->ApplyConstraints(*_state);
        btRigidBody& b = *_state->body;
        // Bullet's factors scale new forces and impulses but leave existing velocity alone, so
        // motion along a newly frozen axis would go on. With velocity (3, 2, 0) and factor (1, 0,
        // 1), this leaves (3, 0, 0).
        b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
        b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    }
}

// _velocity is not kept up to date during simulation, which is why the copy constructor reads
// through this getter instead of the member.
Vector3 Rigidbody::velocity() const { return _state ? FromBt(_state->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!_state) {
        _velocity = v;
        return;
    }
    // Unlike the branch above, which stores the value even for a kinematic body, a simulated
    // kinematic body drops it.
    if (_isKinematic) return;
    _state->body->setLinearVelocity(ToBt(v) * _state->body->getLinearFactor());
    _state->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _state ? FromBt(_state->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!_state) {
        _angularVelocity = w;
        return;
    }
    if (_isKinematic) return;
    _state->body->setAngularVelocity(ToBt(w) * _state->body->getAngularFactor());
    _state->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return _state ? FromBt(_state->body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return _state ? FromBt(_state->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
    // The transform is written first so that the remembered placement and the body follow the new
    // position.
    transform().SetPosition(p);
    if (!_state) return;
    auto& impl = *_physics->_impl;
    impl.RememberBodyPlacement(*_state);
    impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
}

void Rigidbody::SetRotation(const Quaternion& q) {
    transform().SetRotation(q);
    if (!_state) return;
    auto& impl = *_physics->_impl;
    impl.RememberBodyPlacement(*_state);
    impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!_state) {
        transform().SetPosition(p);
        return;
    }
    // Only records a target. A second call before it is used replaces the first, and position()
    // keeps returning the body's current place until then.
    _state->hasMove = true;
    _state->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!_state) {
        transform().SetRotation(q);
        return;
    }
    _state->hasTurn = true;
    // Bullet expects unit rotations; a quaternion of length 2 is scaled back to length 1 here.
    _state->moveRotation = glm::normalize(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division by it: an acceleration of 10 on a mass
            // of 2 becomes a force of 20, which again accelerates by 10.
            b.applyCentralForce(ToBt(force * _mass));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Setting velocity directly bypasses the linear factor that Bullet applies to forces
            // and impulses, so it is applied by hand to keep frozen axes still.
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    // Bullet wants the offset from the centre of mass along world axes, not a world point: centre
    // (1, 0, 0) and position (1, 2, 0) give (0, 2, 0).
    btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(ToBt(force), rel);
            break;
        case ForceMode::Acceleration:
            b.applyForce(ToBt(force * _mass), rel);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            // An impulse is mass times velocity change, so the linear part no longer depends on
            // mass; the spin still depends on the offset and the inertia.
            b.applyImpulse(ToBt(force * _mass), rel);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_state || _isKinematic) return;
    Vector3 center = FromBt(_state->body->getCenterOfMassPosition());
    float distance = Distance(center, position);
    if (radius > 0 && distance > radius) return;
    // Distance is measured from the real centre, before the upward shift. With radius 10 and
    // distance 4 the strength is 0.6, so a force of 50 pushes with 30.
    float strength = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = Normalized(center - (position - Vector3(0, upwardsModifier, 0)));
    // A body centred exactly on the lowered point has no direction away from it, so it is pushed
    // straight up.
    if (SqrMagnitude(direction) == 0) direction = Vec::up;
    AddForce(direction * (force * strength), mode);
}

bool Rigidbody::IsSleeping() const { return _state && _state->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    // Velocities are cleared first so that a later wake-up does not resume the old motion.
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_state && !_isKinematic) _state->body->activate(true);
}

}  // namespace engine
