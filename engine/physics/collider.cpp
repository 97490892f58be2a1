/*
 * Connects a collider to the physics world. Enabling registers it and disabling takes it out; in
 * between, _physics and _state link it to its simulation record, and changes to shape or trigger
 * kind are passed on through them. While unregistered, setters just store their values and queries
 * report nothing.
 */
#include "engine/physics/collider.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics_world_impl.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

// The links to the physics world aren't copied: a copy starts unregistered and gets its own record
// once enabled.
Collider::Collider(const Collider& other)
    : Component(other), _kind(other._kind), _isTrigger(other._isTrigger) {}

Collider::~Collider() = default;

// Does nothing more if the collider is already unregistered, since OnDisable checks _physics.
void Collider::OnDestroy() { OnDisable(); }

Bounds Collider::bounds() const {
    if (!_state) return Bounds();
    return ShapeBounds(transform().localToWorldMatrix());
}

// ---- the records handed to game code -------------------------------------------------------------

Transform& Collision::transform() const { return sceneObject->transform(); }
const std::string& Collision::tag() const { return sceneObject->tag; }
int Collision::layer() const { return sceneObject->layer; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

// ---- the parts that talk to the simulation ------------------------------------------------------

void Collider::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterCollider(*this); }

void Collider::OnDisable() {
    if (_physics) _physics->_impl->UnregisterCollider(*this);
}

void Collider::ShapeChanged() {
    // Without a record there is nothing to rebuild; the setting is simply kept in the collider.
    if (_physics && _state) _physics->_impl->ColliderChanged(*_state);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    if (_physics && _state) {
        // The pairs it is part of end as one kind and begin again as the other at the next step.
        ColliderState& s = *_state;
        BodyState* body = s.body;
        // The flag changes between Detach and Attach, so the collider leaves under its old kind
        // and joins under its new one. The body is read beforehand to attach it to the same one.
        _physics->_impl->Detach(s);
        _isTrigger = trigger;
        _physics->_impl->Attach(s, body);
    } else {
        _isTrigger = trigger;
    }
}

Rigidbody* Collider::attachedRigidbody() const { return _state && _state->body ? _state->body->rb : nullptr; }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Written as a negated test so that a NaN distance is refused too.
    if (!_physics || !_state || !_state->shape || !(maxDistance > 0)) return false;
    PhysicsWorld::Impl& impl = *_physics->_impl;
    impl.PrepareQuery();
    ColliderState& s = *_state;
    btCollisionObject* object = s.object.get();
    btTransform pose;
    if (object) {
        pose = object->getWorldTransform();
    } else {
        // Without a collision object of its own, the shape belongs to a body: its pose is the
        // body's, followed by the shape's offset within it.
        object = s.body->body.get();
        pose = object->getWorldTransform() * s.localToBody;
    }
    float length = std::min(maxDistance, kMaxQueryDistance);
    PhysicsWorld::Impl::RayCollector cb;
    cb.filter = {LayerMask::Everything(), true};
    cb.from = ToBt(ray.origin);
    // Normalized, so the ray's length is in world units whatever the length of the given
    // direction.
    cb.to = ToBt(ray.origin + Normalized(ray.direction) * length);
    btTransform from(btQuaternion::getIdentity(), cb.from), to(btQuaternion::getIdentity(), cb.to);
    btCollisionWorld::rayTestSingle(from, to, object, s.shape.get(), pose, cb);
    for (auto& h : cb.hits) h.collider = &s;  // the shape alone was tested
    auto hits = PhysicsWorld::Impl::Sorted(cb.hits, length, true);
    if (hits.empty()) return false;
    // `hit` is written only on success; after a miss the caller's record is unchanged.
    hit = hits.front();
    return true;
}

}  // namespace engine
