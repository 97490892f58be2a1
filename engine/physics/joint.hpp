#pragma once
// Joint: ties the Rigidbody on its own object to `connectedBody`, or to a fixed point in the world
// when that is empty. The placement settings are read when the joint is built (when it is enabled
// and both bodies are in the simulation); a joint whose connected body goes away stays loose. A
// joint pulled harder than `breakForce` (or twisted harder than `breakTorque`) breaks: it is
// destroyed at the end of that frame.
#include <cmath>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointState;
}

class Joint : public Component {
public:
    enum class Kind { Fixed, Hinge, Spring };

    Ref<Rigidbody> connectedBody;
    // The joint's point in this object's space.
    Vector3 anchor{0.0f};
    // When set, connectedAnchor is worked out so that the two bodies stay where they are.
    bool autoConfigureConnectedAnchor = true;
    // The joint's point in the connected body's space, or in the world without one.
    Vector3 connectedAnchor{0.0f};
    // The hinge axis (and the spring's reference axis) in this object's space.
    Vector3 axis{1.0f, 0.0f, 0.0f};
    float breakForce = INFINITY;
    float breakTorque = INFINITY;

    Joint(const Joint& other);
    ~Joint() override;

    Kind kind() const { return _kind; }
    bool broken() const { return _broken; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Joint(Kind kind) : _kind(kind) {}

private:
    friend class PhysicsWorld;
    friend class HingeJoint;
    Kind _kind;
    bool _broken = false;
    PhysicsWorld* _physics = nullptr;
    detail::JointState* _state = nullptr;
};

// Holds the two bodies in their relative placement.
class FixedJoint final : public Joint {
public:
    FixedJoint() : Joint(Kind::Fixed) {}
};

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;           // the most torque the motor may use
};

// Lets the bodies turn about `axis` through `anchor` only; optionally within limits, and driven.
// The limit and motor settings are read at every physics step, so they can change at run time.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;

    HingeJoint() : Joint(Kind::Hinge) {}

    // The turn about the axis since the joint was built, in degrees (0 while loose).
    float angle() const;
    // Degrees per second about the axis.
    float velocity() const;
};

// Pulls the two anchors together like a spring once they are further apart than maxDistance (or
// pushes them apart when closer than minDistance).
class SpringJoint final : public Joint {
public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    SpringJoint() : Joint(Kind::Spring) {}
};

}  // namespace engine
