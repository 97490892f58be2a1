#pragma once
// Axis-aligned bounds, rectangles, rays and planes.
#include "engine/math/vector.hpp"

namespace engine {

struct Ray;

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx);
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& o) const;
    Vector3 ClosestPoint(const Vector3& p) const;
    float SqrDistance(const Vector3& p) const;
    // Whether `ray` meets the box ahead of its origin, and at what distance along it (0 when the origin
    // is inside); a ray that only grazes an edge counts.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

// Cuts a textured rectangle to `window`, its texture coordinates `uv` with it; false when nothing of
// it is left.
bool ClipToWindow(Rect& rect, Rect& uv, const Rect& window);

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0, 0, 1};  // kept normalised
    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;  // plane: dot(normal, p) + distance = 0
    Plane() = default;
    Plane(const Vector3& n, const Vector3& point) : normal(Normalized(n)), distance(-Dot(normal, point)) {}
    Plane(const Vector3& n, float d) : normal(Normalized(n)), distance(d) {}
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);
    float GetDistanceToPoint(const Vector3& p) const { return Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    // Distance along the ray to the plane; false when parallel or behind (enter is then the signed value or
    // 0).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
