/*
 * Keeps one Bullet body in step with each registered Rigidbody. RegisterBody makes the state and
 * calls RebuildBody, which later runs again whenever a solid collider is attached or detached, and
 * settles shape, mass, flags and gravity in one pass. Solid colliders become part of the body's
 * shape, while triggers stay separate objects that UpdateRider carries along. UnregisterBody saves
 * the velocities on the Rigidbody, where RegisterBody finds them again, and passes the colliders
 * on.
 */
#include "engine/physics/physics_world_impl.hpp"

// The mirror of each Rigidbody: its compound of solid colliders, mass, gravity, constraints and
// placement.
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void PhysicsWorld::Impl::RememberBodyPlacement(BodyState& b) {
    Transform& t = b.rb->transform();
    b.position = t.position();
    b.rotation = t.rotation();
}

// Bullet multiplies motion by this per axis: freezing only Y gives (1, 0, 1).
btVector3 PhysicsWorld::Impl::LinearFactor(const Rigidbody& rb) const {
    uint32_t c = rb.constraints();
    return {c & RigidbodyConstraints::FreezePositionX ? 0.0f : 1.0f,
            c & RigidbodyConstraints::FreezePositionY ? 0.0f : 1.0f,
            c & RigidbodyConstraints::FreezePositionZ ? 0.0f : 1.0f};
}

btVector3 PhysicsWorld::Impl::AngularFactor(const Rigidbody& rb) const {
    uint32_t c = rb.constraints();
    return {c & RigidbodyConstraints::FreezeRotationX ? 0.0f : 1.0f,
            c & RigidbodyConstraints::FreezeRotationY ? 0.0f : 1.0f,
            c & RigidbodyConstraints::FreezeRotationZ ? 0.0f : 1.0f};
}

// Bullet takes an acceleration and scales it by the body's mass, so this has to follow ApplyMass.
void PhysicsWorld::Impl::ApplyGravity(BodyState& b) {
    b.body->setGravity(b.rb->useGravity() ? ToBt(settings().gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::ApplyMass(BodyState& b) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Bullet marks a massless body static, which would take it out of the kinematic updates.
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        // A mass of zero would make Bullet treat the body as static, hence the tiny floor.
        float mass = std::max(b.rb->mass(), 1e-7f);
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = body.getCollisionShape();
        // With no solids the shape has no size to work from, so a solid ball stands in: 2/5 * m *
        // 0.5 * 0.5 = 0.1 * m.
        if (shape == &b.empty) {
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of radius 0.5
        } else if (shape->isConcave()) {
            // Bullet gives no usable inertia for a concave mesh, so the solid box around it is
            // used. With sides (2, 4, 6) and mass 12 this comes to (52, 40, 20).
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 e = hi - lo;
            inertia = btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(),
                                e.x() * e.x() + e.y() * e.y()) *
                      (mass / 12.0f);
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
}

void PhysicsWorld::Impl::ApplyConstraints(BodyState& b) {
    b.body->setLinearFactor(LinearFactor(*b.rb));
    b.body->setAngularFactor(AngularFactor(*b.rb));
}

void PhysicsWorld::Impl::RegisterBody(Rigidbody& rb) {
    auto owned = bodyPool.Make();
    BodyState& b = *owned;
    b.rb = &rb;
    b.sceneObject = &rb.sceneObject();
    b.transform = &rb.transform();
    b.drag = rb.drag();
    b.angularDrag = rb.angularDrag();
    b.id = rb.instanceId();
    b.layer = rb.sceneObject().layer;
    // Mass 1 and the empty shape only get the body constructed; RebuildBody puts in the real ones.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.empty);
    b.body.Make(info);
    // Contact handling finds its way from a Bullet object back to this state through these two.
    b.body->setUserIndex(kBodyObject);
    b.body->setUserPointer(&b);
    // Otherwise adding the body to the world would overwrite its own gravity with the world's.
    b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    RememberBodyPlacement(b);
    b.body->setWorldTransform(Pose(b.position, b.rotation));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    // Must be set before the collider search below, as NearestBody sees only bodies with a state.
    rb._state = &b;
    rb._physics = &owner;
    bodies.push_back(std::move(owned));
    RebuildBody(b);
    // Comes after RebuildBody, which zeroes velocities when the kinematic flag changes. The
    // factors strip motion along frozen axes.
    if (!b.kinematic) {
        b.body->setLinearVelocity(ToBt(rb._velocity) * LinearFactor(rb));
        b.body->setAngularVelocity(ToBt(rb._angularVelocity) * AngularFactor(rb));
    }
    // Colliders already in the simulation below this body now move with it.
    for (Collider* c : rb.sceneObject().GetAllInChildren<Collider>()) {
        // A collider under a deeper registered body stays with that one.
        if (c->_state && NearestBody(*c) == &b) Reattach(*c->_state, &b);
    }
}

void PhysicsWorld::Impl::UnregisterBody(Rigidbody& rb) {
    BodyState* b = rb._state;
    if (!b) return;
    // Constraints refer to the Bullet body, so they go first. Only losing the connected body marks
    // a joint loose; losing its own does not.
    for (auto& j : joints) {
        if (j->built && (j->a == b || j->b == b)) {
            if (j->b == b) j->loose = true;
            Unbuild(*j);
        }
    }
    rb._velocity = FromBt(b->body->getLinearVelocity());
    rb._angularVelocity = FromBt(b->body->getAngularVelocity());
    // From here NearestBody passes this body over and RebuildBody returns at once, so the
    // detaching below neither finds nor rebuilds it.
    b->removed = true;
    if (b->inWorld) dynamics.removeRigidBody(b->body.get());
    b->inWorld = false;
    rb._state = nullptr;
    rb._physics = nullptr;
    // Its colliders fall back to the next body up, or become static.
    std::vector<ColliderState*> riders = b->solids;
    // Works on a copy, because Detach erases from the body's own lists.
    riders.insert(riders.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderState* s : riders) {
        Detach(*s);
        Attach(*s, NearestBody(*s->collider));
    }
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == b; });
    if (it != bodies.end()) {
        // Contact pairs being delivered may still point at this state, so it is kept until the
        // outermost delivery ends.
        if (delivering) retiredBodies.push_back(std::move(*it));
        bodies.erase(it);
    }
}

void PhysicsWorld::Impl::RebuildBody(BodyState& b) {
    if (b.removed) return;
    btRigidBody& body = *b.body;
    // Bullet sorts a body into its lists and collision groups on adding, so it leaves the world
    // while shape and flags change.
    if (b.inWorld) dynamics.removeRigidBody(&body);
    b.inWorld = false;
    // Ordering by id makes the result independent of attach order. Child i of the compound is
    // solids[i], which Resolve relies on.
    std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->id < y->id; });
    b.solidsElsewhere = std::any_of(b.solids.begin(), b.solids.end(),
                                    [&b](const ColliderState* s) { return s->sceneObject != b.sceneObject; });
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    // A lone collider at the body's own pose needs no compound; Resolve reads a missing compound
    // as this case.
    if (b.solids.size() == 1 && SamePose(b.solids[0]->localToBody, btTransform::getIdentity())) {
        shape = b.solids[0]->shape.get();
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (ColliderState* s : b.solids) b.compound->addChildShape(s->localToBody, s->shape.get());
        shape = b.compound.get();
    }
    body.setCollisionShape(shape);
    body.setUserIndex2(kUnnoted);  // what its colliders may hear of is noted again at the next step
    bool kinematic = b.rb->isKinematic();
    if (kinematic != b.kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    b.kinematic = kinematic;
    ApplyMass(b);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    ApplyConstraints(b);
    body.setDamping(0, 0);  // drag is applied by hand: it may exceed what Bullet's damping allows
    dynamics.addRigidBody(&body);
    b.inWorld = true;
    if (kinematic) {
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because a plain setActivationState leaves DISABLE_DEACTIVATION in place and a
        // formerly kinematic body would never sleep.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    ApplyGravity(b);
    for (ColliderState* s : b.triggers) UpdateRider(*s);
}

void PhysicsWorld::Impl::UpdateRider(ColliderState& s) {
    if (!s.object || !s.body) return;
    // With an unrotated body at (10, 0, 0) and a local offset of (0, 2, 0), the trigger lands at
    // (10, 2, 0).
    s.object->setWorldTransform(s.body->body->getWorldTransform() * s.localToBody);
    dynamics.updateSingleAabb(s.object.get());
}

void PhysicsWorld::Impl::PlaceBody(BodyState& b, const btTransform& pose, bool teleport) {
    btRigidBody& body = *b.body;
    body.setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between these two transforms: 0.1
    // units in a 0.02 s step reads as 5 units per second. A teleport closes the gap, so the jump
    // gives no speed.
    if (teleport) body.setInterpolationWorldTransform(pose);
    body.activate(true);
    if (b.inWorld) dynamics.updateSingleAabb(&body);
    for (ColliderState* s : b.triggers) UpdateRider(*s);
}

}  // namespace engine
