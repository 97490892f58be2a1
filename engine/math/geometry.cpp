/*
 * Implements the box, rectangle and plane tests. Bounds stores a centre and half-size, so its
 * methods derive the corners when needed, and the ones that grow the box rebuild it through
 * SetMinMax. Box faces count as inside, so boxes that only touch still intersect.
 */
#include "engine/math/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

// The existing box is kept, so growing a default Bounds leaves the origin inside it.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Each axis narrows the stretch from enter to leave in which the ray is inside the box; an empty
// stretch is a miss. Starting enter at 0 rules out hits behind the origin.
bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    const Vector3 mn = min(), mx = max();
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[axis] || o > mx[axis]) return false;  // parallel and outside this slab
            continue;
        }
        float t0 = (mn[axis] - o) / d, t1 = (mx[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (distance) *distance = enter;
    return true;
}

bool ClipToWindow(Rect& rect, Rect& uv, const Rect& window) {
    const Rect c =
        Rect::MinMaxRect(std::max(rect.xMin(), window.xMin()), std::max(rect.yMin(), window.yMin()),
                         std::min(rect.xMax(), window.xMax()), std::min(rect.yMax(), window.yMax()));
    // On failure rect and uv are left untouched. The size checks also keep zero out of the
    // divisions below.
    if (c.width <= 0 || c.height <= 0 || rect.width <= 0 || rect.height <= 0) return false;
    // Uses the uncut rect, so rect must be replaced afterwards. Cutting the left half off a rect
    // with uv from 0 to 1 gives uv.x = 0.5 and uv.width = 0.5.
    uv = Rect(uv.x + (c.x - rect.x) / rect.width * uv.width, uv.y + (c.y - rect.y) / rect.height * uv.height,
              uv.width * c.width / rect.width, uv.height * c.height / rect.height);
    rect = c;
    return true;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

float Bounds::SqrDistance(const Vector3& p) const { return SqrMagnitude(ClosestPoint(p) - p); }

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal = Normalized(Cross(b - a, c - a));
    distance = -Dot(normal, a);
}

// For the default plane, a ray from height 5 straight down has vdot = -1 and ndot = -5, so enter
// is 5.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Dot(ray.direction, normal);
    float ndot = -Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace engine
