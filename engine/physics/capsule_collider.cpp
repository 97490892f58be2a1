/*
 * Keeps the capsule's settings in local units and derives its world size and bounds from the
 * transform's scale.
 */
#include "engine/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    _radius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    _height = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The axis later indexes the scale vector and the matrix columns, so a value outside 0 to 2 is
    // refused and the old one kept.
    if (axis < X || axis > Z) {
        Log::Warning("CapsuleCollider on '" + sceneObject().name + "': direction must be 0, 1 or 2 (got " +
                     std::to_string(axis) + ")");
        return;
    }
    _direction = axis;
    ShapeChanged();
}

namespace {
// The larger of the two scales across the axis, so the cross-section stays round under uneven
// scale.
float AcrossScale(const Vector3& s, int axis) {
    Vector3 a = glm::abs(s);
    if (axis == CapsuleCollider::X) return std::max(a.y, a.z);
    if (axis == CapsuleCollider::Z) return std::max(a.x, a.y);
    return std::max(a.x, a.z);
}
}  // namespace

float CapsuleCollider::WorldRadius() const {
    return std::fabs(_radius) * AcrossScale(transform().lossyScale(), _direction);
}

float CapsuleCollider::WorldHeight() const {
    float along = std::fabs(transform().lossyScale()[_direction]);
    // Radius 0.5 and height 2 along Y at scale (2, 3, 1) give a world radius of 1 and height of 6.
    return std::max(std::fabs(_height) * along, 2.0f * WorldRadius());
}

Bounds CapsuleCollider::ShapeBounds(const Matrix4x4& m) const {
    float r = WorldRadius();
    // Half the straight part, without the caps; WorldHeight's minimum of two radii keeps it from
    // going negative.
    float half = WorldHeight() * 0.5f - r;
    Vector3 axis = Normalized(Vector3(m[_direction]));
    Vector3 c = Vector3(m * Vector4(_center, 1.0f));
    Bounds b;
    b.center = c;
    b.extents = glm::abs(axis) * half + Vector3(r);
    return b;
}

}  // namespace engine
