#pragma once
// Collider: the base of every collision shape. A collider whose object (or an ancestor) has a
// Rigidbody moves with that body; one without a body is static, and moving its transform moves it
// in the physics world by the next physics step or query. A trigger reports overlaps, not collisions.
// Trigger and collision callbacks need a Rigidbody on at least one side of the pair (and, for
// collisions, one that is not kinematic). They reach every component of the collider's object, and
// of its body's object, that overrides them, whether that component is enabled or not; switching a
// component off does not hide it from contacts, switching the collider or the object off does.
#include <cstdint>

#include "engine/math/geometry.hpp"
#include "engine/object/component.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Collider(const Collider& other);
    ~Collider() override;

    Kind kind() const { return _kind; }
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);

    static void DescribeFields(Fields<Collider> f) {
        f.add("isTrigger", &Collider::isTrigger, &Collider::SetTrigger);
    }
    // The world-space box around the collider; empty (all zero) while it is disabled or inactive.
    Bounds bounds() const;
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // This collider alone against a ray. Meshes stop rays from both sides, whatever their winding.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider(Kind kind) : _kind(kind) {}
    // A shape setting changed: the physics world rebuilds the shape.
    void ShapeChanged();
    // The bounds of the shape under `localToWorld`, for the subclasses to give.
    virtual Bounds ShapeBounds(const Matrix4x4& localToWorld) const = 0;

private:
    friend class PhysicsWorld;
    Kind _kind;
    bool _isTrigger = false;
    PhysicsWorld* _physics = nullptr;  // set while registered
    detail::ColliderState* _state = nullptr;
};

}  // namespace engine
