#pragma once
// Transform: every scene object's placement and its place in the hierarchy. Children keep a stable
// order. World values are derived from the local ones and cached until something above changes.
#include <string_view>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/object/component.hpp"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    // Rig animation poses many objects every frame: sets the parts given (null keeps one) with one
    // change, taking the rotation as unit length already.
    void SetLocalPose(const Vector3* position, const Quaternion* unitRotation, const Vector3* scale);
    Vector3 localEulerAngles() const { return Quat::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    // The world scale, ignoring any skew that rotated parents with uneven scale introduce.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * Vec::right; }
    Vector3 up() const { return rotation() * Vec::up; }
    Vector3 forward() const { return rotation() * Vec::forward; }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulers, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec::up);

    // --- hierarchy -------------------------------------------------------------------------------
    Transform* parent() const { return _parent; }
    // Keeps the world placement by default; with false, the local values stay as they are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

private:
    friend class World;
    void MarkDirty() const;
    void MarkSubtreeDirty() const;
    void CopyPlacement(const Transform& o);

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _world{1.0f};
    mutable ObjectHost* _host = nullptr;  // the object's, once asked
    mutable bool _dirty = true;
};

}  // namespace engine
