#pragma once
// PhysicsWorld: the engine system that runs the simulation. Once per physics step, after the
// physics-step hooks and routines, it takes in what game code moved, steps the simulation by
// fixedDeltaTime, writes the bodies' new placements to their transforms, and then delivers the
// collision and trigger callbacks (enter, stay, exit) to the components of both objects of each pair,
// in a fixed order. Queries see the colliders where the last physics step left them, plus the bodies
// written through Rigidbody since and whatever game code has placed since (picked up at the next
// query). Meshes stop rays and casts from both sides, whatever the winding of their triangles.
#include <memory>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/layer_mask.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Joint;

class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsSettings settings;

    void OnPhysicsStep() override;

    // --- queries: hits nearest first, equal distances in creation order of the colliders ------------
    // Every argument given; Physics:: has the same queries with the usual defaults, on the running world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    // A sphere swept from `origin` along `direction`; colliders it starts inside are not reported.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, LayerMask mask,
                                          QueryTriggerInteraction triggers);
    // A capsule with cap centres `point1` and `point2` swept along `direction`.
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                     RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                           const Vector3& direction, float maxDistance, LayerMask mask,
                                           QueryTriggerInteraction triggers);
    // Colliders that overlap the shape, nearest to its centre first.
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                             QueryTriggerInteraction triggers);
    std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                          const Quaternion& orientation, LayerMask mask,
                                          QueryTriggerInteraction triggers);
    std::vector<Ref<Collider>> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                              LayerMask mask, QueryTriggerInteraction triggers);
    bool CheckSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggerInteraction triggers);

    // How many colliders, bodies and joints are in the simulation (for tests and tools).
    int colliderCount() const;
    int bodyCount() const;
    int jointCount() const;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class HingeJoint;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
