#pragma once
// A capsule along one of the object's axes; `height` is its full length, caps included, and never
// reads shorter than the diameter.
#include "engine/physics/collider.hpp"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(Kind::Capsule) {}

    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& c);
    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    int direction() const { return _direction; }
    void SetDirection(int axis);

    static void DescribeFields(Fields<CapsuleCollider> f) {
        Collider::DescribeFields(f);
        f.add("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter);
        f.add("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
        f.add("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
        f.add("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    }

    // Radius, full height and axis in world units, with the object's scale applied.
    float WorldRadius() const;
    float WorldHeight() const;

protected:
    Bounds ShapeBounds(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = Y;
};

}  // namespace engine
