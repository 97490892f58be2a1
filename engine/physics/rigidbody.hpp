#pragma once
// Rigidbody: makes its object move under the simulation. The colliders on its object and below it
// (down to the next body) form its shape. A kinematic body is not pushed by anything: it follows its
// transform (or MovePosition) and pushes dynamic bodies out of its way. Writing the transform of a
// dynamic body teleports it: it appears at the new place at the next physics step, without touching
// anything in between.
#include <cstdint>

#include "engine/math/quaternion.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float mass);
    // Linear and angular drag: velocity shrinks by 1 / (1 + drag * step) each physics step.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool on);
    // A bit set of RigidbodyConstraints.
    uint32_t constraints() const { return _constraints; }
    void SetConstraints(uint32_t constraints);

    static void DescribeFields(Fields<Rigidbody> f) {
        f.add("mass", &Rigidbody::mass, &Rigidbody::SetMass);
        f.add("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
        f.add("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
        f.add("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
        f.add("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic);
        f.add("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
    }

    // Velocity in units per second; angular velocity in radians per second about world axes.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    // The body's placement in the simulation; writing it teleports the body (and its transform).
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves the body to the pose at the next physics step: a kinematic body sweeps there and pushes
    // what it meets; a dynamic one is placed there.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: it pushes and, off the centre, turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading linearly to nothing at `radius` (0: no fading); the
    // explosion seems to come from `upwardsModifier` below its centre, lifting what it hits.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    uint32_t _constraints = RigidbodyConstraints::None;
    // Held while the body is not in the simulation, and handed to it when it enters.
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    PhysicsWorld* _physics = nullptr;
    detail::BodyState* _state = nullptr;
};

}  // namespace engine
