#pragma once
// A sphere in the object's space; its radius grows with the largest axis of the object's scale.
#include "engine/physics/collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}

    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& c);
    float radius() const { return _radius; }
    void SetRadius(float r);

    static void DescribeFields(Fields<SphereCollider> f) {
        Collider::DescribeFields(f);
        f.add("center", &SphereCollider::center, &SphereCollider::SetCenter);
        f.add("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    }

protected:
    Bounds ShapeBounds(const Matrix4x4& localToWorld) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
