#include "engine/physics/rigidbody.hpp"

#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"

namespace engine {

// A copy takes the settings and the motion, never the original's place in the simulation.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints),
      _velocity(other.velocity()),
      _angularVelocity(other.angularVelocity()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::SetDrag(float drag) {
    if (drag < 0) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': drag cannot be negative (got " +
                     std::to_string(drag) + ")");
        return;
    }
    _drag = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (drag < 0) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': angular drag cannot be negative (got " +
                     std::to_string(drag) + ")");
        return;
    }
    _angularDrag = drag;
}

}  // namespace engine
