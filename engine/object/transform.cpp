/*
 * Stores placement relative to the parent and works out world values on demand. Local setters
 * write a field and call MarkDirty, which flags the subtree; localToWorldMatrix later rebuilds
 * flagged matrices from the parent down and caches them. World setters convert their argument into
 * the parent's space and go through the local setters. Parent pointers and child lists describe
 * the same tree from both ends, so SetParent changes them together, then informs the object's
 * host.
 */
#include "engine/object/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/log.hpp"
#include "engine/object/object_host.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

void Transform::MarkDirty() const {
    // An object stays in the world it was made in; rigs move many transforms a frame, and the
    // object itself is otherwise not read.
    if (!_host) _host = &host();
    // The host hears of every change, even when the transform is already dirty and the walk below
    // is skipped.
    _host->NoteMoved();
    // Below a dirty transform every one is dirty already.
    if (!_dirty) MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() const {
    _dirty = true;
    for (Transform* c : _children) {
        // A dirty child's subtree is dirty already, so repeated moves between two reads of the
        // matrix don't walk it again.
        if (!c->_dirty) c->MarkSubtreeDirty();
    }
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    MarkDirty();
}

void Transform::SetLocalPose(const Vector3* position, const Quaternion* unitRotation, const Vector3* scale) {
    if (position) _localPosition = *position;
    if (unitRotation) _localRotation = *unitRotation;
    if (scale) _localScale = *scale;
    MarkDirty();
}

// The reference is to the cache, so its contents change when a later call rebuilds the matrix;
// copy it to keep an old value.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (_dirty) {
        // Translation * rotation * scale, written out: the same numbers as the three matrices
        // multiplied, without two full products for every object that moved.
        const glm::mat3 r = glm::mat3_cast(_localRotation);
        // The first three columns are the rotated axes, each stretched by its scale, with w = 0;
        // the last is the position with w = 1.
        const Matrix4x4 local(Vector4(r[0] * _localScale.x, 0.0f), Vector4(r[1] * _localScale.y, 0.0f),
                              Vector4(r[2] * _localScale.z, 0.0f), Vector4(_localPosition, 1.0f));
        // Asking the parent first cleans every ancestor before this flag is cleared. A clean
        // transform thus never sits below a dirty one, which is what lets MarkDirty stop early.
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Multiplies rotations up the chain instead of taking them from the matrix, whose columns also
    // carry scale.
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's turn out first: under a parent turned 90 degrees, a world turn of 120
    // about the same axis is stored as 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the translation column drops out; the points above use w = 1 to include it.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
    // A Self delta is turned but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, Space space) {
    Quaternion q = Quat::Euler(eulers);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as in the other
        // branch, about the world's.
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object equally: half a turn about the y
    // axis through the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (SqrMagnitude(d) > 1e-12f) SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Climbs from the new parent to its root; meeting this transform means a loop, which would
    // make every walk up the parents endless.
    for (Transform* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Error("SetParent: '" + sceneObject().name + "' cannot become a child of its own descendant");
            return;
        }
    }
    // World values must be read before the links change, as they depend on the old parent.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    ObjectHost& host = this->host();
    SceneObject& self = sceneObject();
    Transform* oldParent = _parent;
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    host.Reparent(self, oldParent);
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3(1.0f);
        // Divides out the new parent's scale per axis: world scale 6 under a parent of 2 is stored
        // as 3. A zero parent axis can't be divided by, so the world value is stored as it is.
        for (int i = 0; i < 3; ++i) _localScale[i] = ps[i] != 0.0f ? scale[i] / ps[i] : scale[i];
        MarkDirty();
    }
    // A new root has no parent to switch it off, hence true.
    host.UpdateHierarchyActive(self, parent ? parent->sceneObject().activeInHierarchy() : true);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (_parent) {
        list = &_parent->_children;
    } else {
        // Roots are in no child list; the host knows their order.
        return host().RootIndex(sceneObject());
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    std::erase(list, this);
    // Clamped after the removal, so the index counts places among the remaining siblings. Moving A
    // to 2 in [A, B, C] leaves [B, C] and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->childCount());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Looks at direct children only, one level per name; among equal names the first in child
        // order wins.
        for (Transform* c : at->_children) {
            if (c->sceneObject().name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves this transform and gives null.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    // A copy, because SetParent erases each child from the list being walked.
    auto kids = _children;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::CopyPlacement(const Transform& o) {
    _localPosition = o._localPosition;
    _localRotation = o._localRotation;
    _localScale = o._localScale;
    MarkDirty();
}

}  // namespace engine
