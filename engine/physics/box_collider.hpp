/*
 * Holds the box's center and size; each setter tells the base class, so the physics shape follows.
 */
#pragma once
// An axis-aligned box in the object's space, scaled with it.
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& c);
    Vector3 size() const { return _size; }
    void SetSize(const Vector3& s);

    static void DescribeFields(Fields<BoxCollider> f) {
        // The base's fields are added first, then the box's own, bound to the setters so that a
        // value written through them also reaches ShapeChanged.
        Collider::DescribeFields(f);
        f.add("center", &BoxCollider::center, &BoxCollider::SetCenter);
        f.add("size", &BoxCollider::size, &BoxCollider::SetSize);
    }

protected:
    Bounds ShapeBounds(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

}  // namespace engine
