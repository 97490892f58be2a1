#include "engine/physics/box_collider.hpp"

#include <cmath>

namespace engine {

void BoxCollider::SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    _size = s;
    ShapeChanged();
}

Bounds BoxCollider::ShapeBounds(const Matrix4x4& m) const {
    Vector3 half = glm::abs(_size) * 0.5f;
    Bounds b;
    b.center = Vector3(m * Vector4(_center, 1.0f));
    // Each local axis, scaled and turned, adds its absolute reach to the world extents.
    b.extents = glm::abs(Vector3(m[0])) * half.x + glm::abs(Vector3(m[1])) * half.y +
                glm::abs(Vector3(m[2])) * half.z;
    return b;
}

}  // namespace engine
