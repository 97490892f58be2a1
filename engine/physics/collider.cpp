#include "engine/physics/collider.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), _kind(other._kind), _isTrigger(other._isTrigger) {}

Collider::~Collider() = default;

void Collider::OnDestroy() { OnDisable(); }

Bounds Collider::bounds() const {
    if (!_state) return Bounds();
    return ShapeBounds(transform().localToWorldMatrix());
}

// ---- the records handed to game code -------------------------------------------------------------

Transform& Collision::transform() const { return sceneObject->transform(); }
const std::string& Collision::tag() const { return sceneObject->tag; }
int Collision::layer() const { return sceneObject->layer; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
