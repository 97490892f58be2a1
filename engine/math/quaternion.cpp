/*
 * Builds, reads and blends rotations on top of glm, with angles in degrees at the interface. Euler
 * and FromToRotation rest on AngleAxis, while RotateTowards measures with Angle and moves with
 * Slerp. Directions too short to normalise give the identity.
 */
#include "engine/math/quaternion.hpp"

#include <algorithm>

#include "engine/math/math.hpp"

namespace engine::Quat {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (SqrMagnitude(n) == 0.0f) return Identity();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

// EulerAngles takes this same product apart, so a change of order has to be made in both.
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec::up) * AngleAxis(x, Vec::right) * AngleAxis(z, Vec::forward);
}

namespace {
float Wrap360(float deg) {
    // fmod keeps the sign of its input, hence the added turn: -90 becomes 270.
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // -0.00001 wraps to 0, not 359.99999
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // This entry is -sin(x). Rounding can push it just past 1, where asin would give NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Both pairs of atan2 arguments share the factor cos(x), which fades to zero as x nears 90
    // degrees and leaves y and z undetermined.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // gimbal lock: put all of the turn into y
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (SqrMagnitude(f) == 0.0f) return Identity();
    Vector3 r = Cross(up, f);
    if (SqrMagnitude(r) < 1e-12f) r = Cross(Vec::right, f);  // up parallel to forward
    // Reached when forward itself lies along the X axis, which makes the previous cross product
    // vanish too.
    if (SqrMagnitude(r) < 1e-12f) r = Cross(Vec::forward, f);
    r = Normalized(r);
    Vector3 u = Cross(f, r);
    glm::mat3 m(r, u, f);  // columns: local X, Y, Z
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f) return Identity();
    float d = std::clamp(Dot(a, b), -1.0f, 1.0f);
    if (d > 0.999999f) return Identity();
    // Opposite directions have no unique axis, so one perpendicular to a is picked for the half
    // turn.
    if (d < -0.999999f) {
        Vector3 axis = Cross(Vec::right, a);
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Vec::up, a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(d) * Mathf::Rad2Deg, Cross(a, b));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping the sign takes the shorter way round.
    Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + bb * t);
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45 * 2 =
    // 90 degrees.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and maxDegrees = 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine::Quat
