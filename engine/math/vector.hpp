#pragma once
// Vectors, quaternions and matrices are glm's; these helpers add the game's conventions.
// Angles are degrees. Vector equality in game logic is approximate (squared distance below 1e-10).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace Vec {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace Vec

template <class V>
inline float SqrMagnitude(const V& v) {
    return glm::dot(v, v);
}
template <class V>
inline float Magnitude(const V& v) {
    return std::sqrt(glm::dot(v, v));
}
template <class V>
inline float Distance(const V& a, const V& b) {
    return Magnitude(a - b);
}
template <class V>
inline float Dot(const V& a, const V& b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
// Zero-safe: a vector shorter than 1e-5 normalises to zero instead of NaN.
template <class V>
inline V Normalized(const V& v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : V(0.0f);
}
template <class V>
inline bool Approximately(const V& a, const V& b) {
    return SqrMagnitude(a - b) < 1e-10f;
}
template <class V>
inline V Lerp(const V& a, const V& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}
template <class V>
inline V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
// Moves toward target by at most maxDistance, never overshooting.
template <class V>
inline V MoveTowards(const V& current, const V& target, float maxDistance) {
    V d = target - current;
    float m = Magnitude(d);
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}
template <class V>
inline V ClampMagnitude(const V& v, float maxLength) {
    float sq = SqrMagnitude(v);
    return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
}
// Unsigned angle in degrees between two directions (0 when either is zero).
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
// Signed angle in degrees from `from` to `to`, the sign taken about `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
float SignedAngle(const Vector2& from, const Vector2& to);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = INFINITY);
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector3 ToVector3(const Vector2& v) { return {v.x, v.y, 0.0f}; }
inline Vector2 ToVector2(const Vector3& v) { return {v.x, v.y}; }

}  // namespace engine
