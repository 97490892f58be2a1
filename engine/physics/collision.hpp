#pragma once
// The records the physics layer hands to game code: contact reports, query hits, and the small
// enumerations its calls take.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// How AddForce and its relatives change a body's motion.
enum class ForceMode {
    Force,           // a push over the next step, scaled by the step length and the body's mass
    Acceleration,    // as Force, but independent of mass
    Impulse,         // an instant change of momentum (divided by mass)
    VelocityChange,  // an instant change of velocity, independent of mass
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as PhysicsSettings::queriesHitTriggers says
    Ignore,
    Collide,
};

// Axes a body may not move along or turn about (a bit set; combine with |).
struct RigidbodyConstraints {
    enum : uint32_t {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // points from the other collider toward this one
    float separation = 0;  // negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a collision callback is told about the other side.
struct Collision {
    Ref<Collider> collider;        // the other collider
    Ref<Rigidbody> rigidbody;      // the body it belongs to (empty for a static collider)
    Ref<SceneObject> sceneObject;  // the other collider's object
    // The other side's velocity minus this side's: a ball falling onto still ground sees it coming up.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;  // empty in an exit

    Transform& transform() const;
    const std::string& tag() const;
    int layer() const;
};

// The nearest (or one of all) hits of a ray or a swept shape.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0;
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
