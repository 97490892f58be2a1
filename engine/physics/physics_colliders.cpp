/*
 * Moves colliders in and out of the simulation. RegisterCollider builds the shape and then
 * attaches it: a solid collider with a body joins that body's shape through RebuildBody, while a
 * trigger or a collider without a body gets a collision object of its own. Detach undoes either
 * case, and later changes are a Detach followed by a fresh Attach. Exit callbacks can call back
 * into this code, so the order of steps in UnregisterCollider matters.
 */
#include "engine/physics/physics_world_impl.hpp"

// The mirror of each collider: registered when it is enabled, attached to the nearest body above
// it (or static on its own), rebuilt when its shape, trigger flag or scale changes.
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

// Starts at the collider's own object and climbs; a Rigidbody that is not registered is passed
// over.
BodyState* PhysicsWorld::Impl::NearestBody(const Collider& c) {
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        if (auto* rb = t->sceneObject().Get<Rigidbody>(); rb && rb->_state && !rb->_state->removed) {
            return rb->_state;
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::RegisterCollider(Collider& c) {
    auto owned = colliderPool.Make();
    ColliderState& s = *owned;
    s.collider = &c;
    s.sceneObject = &c.sceneObject();
    s.id = c.instanceId();
    s.layer = c.sceneObject().layer;
    c._state = &s;
    c._physics = &owner;
    colliders.push_back(std::move(owned));
    // The shape has to exist first, since Attach stops early without one.
    BuildShape(s);
    Attach(s, NearestBody(c));
}

void PhysicsWorld::Impl::UnregisterCollider(Collider& c) {
    ColliderState* s = c._state;
    // An exit callback may disable the collider again; `leaving` ends that second call here.
    if (!s || s->leaving) return;
    s->leaving = true;
    // Runs before `removed` is set, because Deliver goes silent once either side is removed, and
    // before Detach, so handlers still see the body.
    DeliverExitsOf(*s);
    s->removed = true;
    Detach(*s);
    if (c._state == s) {  // an exit callback may have switched it back on meanwhile
        c._state = nullptr;
        c._physics = nullptr;
    }
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == s; });
    if (it != colliders.end()) {
        // Pairs under delivery may still point here, so the state outlives the callbacks.
        if (delivering) retiredColliders.push_back(std::move(*it));
        colliders.erase(it);
    }
}

void PhysicsWorld::Impl::AddOwnObject(ColliderState& s) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(s.shape.get());
    o->setUserIndex(kColliderObject);
    o->setUserPointer(&s);
    int flags = 0;
    if (s.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger riding on a body moves with it and must stay awake; an object without a body never
    // moves and can sleep from the start.
    if (s.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o->setActivationState(DISABLE_DEACTIVATION);
        o->setWorldTransform(s.body->body->getWorldTransform() * s.localToBody);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        o->setActivationState(ISLAND_SLEEPING);
        o->setWorldTransform(ColliderPose(s));
    }
    o->setCollisionFlags(flags);
    dynamics.addCollisionObject(o.get());
    s.object = std::move(o);
    RememberPlacement(s);
}

void PhysicsWorld::Impl::RemoveOwnObject(ColliderState& s) {
    if (!s.object) return;
    // The world holds a plain pointer, so the object leaves it before being freed.
    dynamics.removeCollisionObject(s.object.get());
    s.object.reset();
}

void PhysicsWorld::Impl::RememberPlacement(ColliderState& s) {
    Transform& t = s.collider->transform();
    s.position = t.position();
    s.rotation = t.rotation();
}

btTransform PhysicsWorld::Impl::LocalToBody(const ColliderState& s, const BodyState& b) {
    Transform& t = b.rb->transform();
    // Measured between the Transforms, not from Bullet's pose. An unrotated body at (5, 0, 0) and
    // a collider at (5, 1, 0) give (0, 1, 0).
    return Pose(t.position(), t.rotation()).inverse() * ColliderPose(s);
}

bool PhysicsWorld::Impl::Near(const btTransform& a, const btTransform& b) {
    // The squared limit means 0.00001 units. A quaternion and its negative are the same turn,
    // hence the inner fabs.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
}

void PhysicsWorld::Impl::Attach(ColliderState& s, BodyState* body) {
    // Set even when there is no shape yet, so ColliderChanged can attach to the same body once a
    // mesh arrives.
    s.body = body;
    s.isTrigger = s.collider->isTrigger();
    if (body) {
        s.localToBody = LocalToBody(s, *body);
        RememberPlacement(s);
    }
    if (!s.shape) return;  // an empty mesh takes no part
    if (body && !body->rb->isKinematic() && s.collider->kind() == Collider::Kind::Mesh && !s.meshWarned) {
        s.meshWarned = true;
        Log::Warning("MeshCollider on '" + s.collider->sceneObject().name +
                     "' moves with a dynamic Rigidbody; meshes collide only as static or kinematic shapes");
    }
    if (body && !s.trigger()) {
        body->solids.push_back(&s);
        RebuildBody(*body);
    } else {
        if (body) body->triggers.push_back(&s);
        AddOwnObject(s);
    }
}

void PhysicsWorld::Impl::Detach(ColliderState& s) {
    RemoveOwnObject(s);
    if (BodyState* b = s.body) {
        s.body = nullptr;
        std::erase(b->triggers, &s);
        // Only a solid was part of the body's shape; losing a trigger needs no rebuild.
        if (std::find(b->solids.begin(), b->solids.end(), &s) != b->solids.end()) {
            std::erase(b->solids, &s);
            RebuildBody(*b);
        }
    }
}

void PhysicsWorld::Impl::Reattach(ColliderState& s, BodyState* body) {
    Detach(s);
    Attach(s, body);
}

void PhysicsWorld::Impl::ColliderChanged(ColliderState& s) {
    // Saved first, because Detach clears `s.body`.
    BodyState* body = s.body;
    Detach(s);
    BuildShape(s);
    Attach(s, body);
}

}  // namespace engine
