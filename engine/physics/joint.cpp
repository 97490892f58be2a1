#include "engine/physics/joint.hpp"

#include "engine/physics/rigidbody.hpp"

namespace engine {

// A copy is a new, unbroken joint with the same settings.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      autoConfigureConnectedAnchor(other.autoConfigureConnectedAnchor),
      connectedAnchor(other.connectedAnchor),
      axis(other.axis),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque),
      _kind(other._kind) {}

Joint::~Joint() = default;

void Joint::OnDestroy() { OnDisable(); }

}  // namespace engine
