/*
 * Stores a sphere's centre and radius, reports each change through ShapeChanged, and computes a
 * box enclosing the transformed sphere.
 */
#include "engine/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    _radius = r;
    ShapeChanged();
}

Bounds SphereCollider::ShapeBounds(const Matrix4x4& m) const {
    // Column lengths are the axis scales: (1, 3, 2) with radius 0.5 gives extents of 1.5.
    float scale = std::max({Magnitude(Vector3(m[0])), Magnitude(Vector3(m[1])), Magnitude(Vector3(m[2]))});
    Bounds b;
    b.center = Vector3(m * Vector4(_center, 1.0f));
    b.extents = Vector3(std::fabs(_radius) * scale);
    return b;
}

}  // namespace engine
