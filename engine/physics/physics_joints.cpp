/*
 * Each registered joint owns a JointState that TryBuild fills in, either with a Bullet constraint
 * or, for springs, with just the two pivots PushSpring works from. TryBuild may leave a state
 * unbuilt and can be called on it again, while loose states and broken joints are turned away for
 * good. Unbuild, Break and UnregisterJoint take the state apart, always removing the constraint
 * from the simulation before freeing it.
 */
#include "engine/physics/physics_world_impl.hpp"

// Joints built once both bodies are in the simulation; springs push by hand each step, and joints
// pulled past their limits break.
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void PhysicsWorld::Impl::RegisterJoint(Joint& j) {
    // The state lives on the heap so that j._state stays valid when the vector of joints grows.
    auto owned = std::make_unique<JointState>();
    owned->joint = &j;
    j._state = owned.get();
    j._physics = &owner;
    joints.push_back(std::move(owned));
    TryBuild(*j._state);
}

void PhysicsWorld::Impl::UnregisterJoint(Joint& j) {
    JointState* s = j._state;
    if (!s) return;
    // Must come before the erase, which frees the constraint while the simulation would still
    // point to it.
    Unbuild(*s);
    j._state = nullptr;
    j._physics = nullptr;
    std::erase_if(joints, [&](auto& p) { return p.get() == s; });
}

// Leaves everBuilt, connected and loose alone, so a later TryBuild can still tell that a partner
// has been lost.
void PhysicsWorld::Impl::Unbuild(JointState& s) {
    if (s.constraint) dynamics.removeConstraint(s.constraint.get());
    s.constraint.reset();
    s.built = false;
    s.a = s.b = nullptr;
}

btMatrix3x3 PhysicsWorld::Impl::BasisWithZ(const btVector3& z) {
    btVector3 x, y;
    btPlaneSpace1(z, x, y);
    // The constructor takes rows, so x, y and z end up as columns. For z = (1,0,0), x is (0,1,0)
    // and y is (0,0,1).
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

void PhysicsWorld::Impl::TryBuild(JointState& s) {
    if (s.built || s.loose) return;
    Joint& j = *s.joint;
    if (j._broken) return;
    Rigidbody* own = j.GetComponent<Rigidbody>();
    if (!own || !own->_state) {
        // Not marked loose, so the joint can still be built once a body appears; the flag keeps
        // the warning to one.
        if (!own && !s.missingBodyReported) {
            s.missingBodyReported = true;
            Log::Warning("Joint on '" + j.sceneObject().name + "' needs a Rigidbody on the same object");
        }
        return;
    }
    Rigidbody* other = j.connectedBody.get();
    // Without this check a joint that lost its partner would be rebuilt against the world. A joint
    // that never had one passes.
    if (s.everBuilt && s.connected && !other) {
        s.loose = true;  // its partner is gone
        return;
    }
    if (other && !other->_state) return;  // waits until the partner is in the simulation
    if (other == own) {
        Log::Warning("Joint on '" + j.sceneObject().name + "' is connected to its own body; it stays loose");
        s.loose = true;
        return;
    }
    BodyState& a = *own->_state;
    BodyState* b = other ? other->_state : nullptr;
    btTransform poseA = a.body->getWorldTransform();
    btTransform poseB = b ? b->body->getWorldTransform() : btTransform::getIdentity();
    // Body poses carry no scale, so the anchor is scaled here. Pivots are therefore in unscaled
    // body space.
    btVector3 pivotA = ToBt(j.anchor * own->transform().lossyScale());
    btVector3 worldAnchor = poseA * pivotA;
    btVector3 pivotB;
    if (j.autoConfigureConnectedAnchor) {
        pivotB = poseB.inverse() * worldAnchor;
        j.connectedAnchor = b ? FromBt(pivotB) / other->transform().lossyScale() : FromBt(pivotB);
    } else {
        pivotB = b ? ToBt(j.connectedAnchor * other->transform().lossyScale()) : ToBt(j.connectedAnchor);
    }
    btVector3 axisA = ToBt(Normalized(j.axis));
    if (axisA.length2() < 1e-8f) axisA = btVector3(1, 0, 0);
    btVector3 axisWorld = poseA.getBasis() * axisA;
    s.axisWorld = axisWorld;
    // With no partner, Bullet's fixed body stands in and poseB is the identity, so pivotB is a
    // world position.
    btRigidBody& rbB = b ? *b->body : btTypedConstraint::getFixedBody();
    switch (j.kind()) {
        case Joint::Kind::Fixed: {
            btTransform frameA = btTransform::getIdentity();
            btTransform frameB = poseB.inverse() * poseA;
            s.constraint = std::make_unique<btFixedConstraint>(*a.body, rbB, frameA, frameB);
            break;
        }
        case Joint::Kind::Hinge: {
            btTransform frameA(BasisWithZ(axisA), pivotA);
            // Both frames have the same world rotation at this moment, so the hinge angle starts
            // at zero and limits count from the pose at building.
            btTransform frameB(poseB.getBasis().inverse() * poseA.getBasis() * frameA.getBasis(), pivotB);
            auto hinge = std::make_unique<btHingeConstraint>(*a.body, rbB, frameA, frameB);
            s.constraint = std::move(hinge);
            break;
        }
        case Joint::Kind::Spring:
            break;  // springs push by hand each step
    }
    s.pivotA = pivotA;
    s.pivotB = pivotB;
    s.a = &a;
    s.b = b;
    s.connected = b != nullptr;
    s.built = s.everBuilt = true;
    if (s.constraint) {
        // Bullet has one threshold, an impulse, so the smaller limit is multiplied by the step:
        // 100 and 50 at 0.02 s give 1. An infinite limit keeps Bullet's default.
        float limit = std::min(j.breakForce, j.breakTorque);
        if (std::isfinite(limit)) s.constraint->setBreakingImpulseThreshold(std::max(0.0f, limit) * Step());
        // The true turns off collisions between the two linked bodies.
        dynamics.addConstraint(s.constraint.get(), true);
        UpdateHinge(s);
    }
}

void PhysicsWorld::Impl::UpdateHinge(JointState& s) {
    if (s.joint->kind() != Joint::Kind::Hinge || !s.constraint) return;
    auto& h = static_cast<HingeJoint&>(*s.joint);
    auto& c = static_cast<btHingeConstraint&>(*s.constraint);
    if (h.useLimits) {
        c.setLimit(glm::radians(h.limits.min), glm::radians(h.limits.max));
    } else {
        c.setLimit(1.0f, -1.0f);  // a lower bound above the upper one frees the hinge
    }
    // Bullet wants radians and a largest impulse per step, hence force times step.
    c.enableAngularMotor(h.useMotor, glm::radians(h.motor.targetVelocity),
                         std::max(0.0f, h.motor.force) * Step());
}

// Needs a built state, since s.a is used unchecked.
void PhysicsWorld::Impl::PushSpring(JointState& s) {
    auto& spring = static_cast<SpringJoint&>(*s.joint);
    btRigidBody& a = *s.a->body;
    btVector3 worldA = a.getWorldTransform() * s.pivotA;
    btVector3 worldB = s.b ? s.b->body->getWorldTransform() * s.pivotB : s.pivotB;
    btVector3 d = worldB - worldA;
    float dist = d.length();
    if (dist < 1e-6f) return;
    btVector3 dir = d / dist;
    // Signed: with maxDistance 2, a distance of 3 gives 1 and pulls; with minDistance 1, a
    // distance of 0.4 gives -0.6 and pushes. In between, not even the damper acts.
    float stretch = 0;
    if (dist > spring.maxDistance) stretch = dist - spring.maxDistance;
    if (dist < spring.minDistance) stretch = dist - spring.minDistance;
    if (stretch == 0) return;
    btVector3 relA = worldA - a.getCenterOfMassPosition();
    btVector3 velA = a.getVelocityInLocalPoint(relA);
    btVector3 velB(0, 0, 0), relB(0, 0, 0);
    if (s.b) {
        relB = worldB - s.b->body->getCenterOfMassPosition();
        velB = s.b->body->getVelocityInLocalPoint(relB);
    }
    // The velocity term is the rate at which the gap grows, so damping resists it.
    float force = spring.spring * stretch + spring.damper * (velB - velA).dot(dir);
    if (std::fabs(force) > spring.breakForce) {
        // Break clears s.a and s.b, so nothing may use them afterwards.
        Break(s);
        return;
    }
    a.applyForce(dir * force, relA);
    a.activate(true);
    if (s.b) {
        s.b->body->applyForce(-dir * force, relB);
        s.b->body->activate(true);
    }
}

void PhysicsWorld::Impl::Break(JointState& s) {
    Unbuild(s);
    // Set before Destroy, so TryBuild refuses this joint from here on.
    s.joint->_broken = true;
    world.Destroy(s.joint);
}

}  // namespace engine
