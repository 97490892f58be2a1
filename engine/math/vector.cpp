/*
 * Provides angles, projections, reflection and smoothing for vectors. The signed angles take their
 * size from Angle and their sign from a cross product.
 */
#include "engine/math/vector.hpp"

#include <algorithm>

#include "engine/math/math.hpp"

namespace engine {

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can carry the cosine past 1, where acos gives NaN.
    float d = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * Mathf::Rad2Deg;
}

float Angle(const Vector2& from, const Vector2& to) { return Angle(ToVector3(from), ToVector3(to)); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    float s = Dot(axis, Cross(from, to));
    return s < 0.0f ? -a : a;
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    float a = Angle(from, to);
    // Counterclockwise is positive: (1, 0) to (0, 1) gives s = 1 and 90 degrees.
    float s = from.x * to.y - from.y * to.x;
    return s < 0.0f ? -a : a;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sq = SqrMagnitude(onNormal);
    if (sq < Mathf::Epsilon) return Vector3(0.0f);
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4, 0) onto (2,
    // 0, 0) gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        // Each axis is damped alone, so maxSpeed applies per axis, not to the vector's length.
        out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    }
    return out;
}

}  // namespace engine
