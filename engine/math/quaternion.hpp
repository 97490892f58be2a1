#pragma once
// Rotations. Euler angles are degrees applied Z first, then X, then Y, about the fixed axes
// (q = Y * X * Z); read back, each angle lies in [0, 360). Forward is local +Z, up is local +Y.
#include "engine/math/vector.hpp"

namespace engine::Quat {

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shorter arc.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Inverse(const Quaternion& q);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine::Quat
