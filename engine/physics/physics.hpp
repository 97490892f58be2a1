#pragma once
// Physics: the running world's physics settings and queries, for code that holds no world. Every
// call goes to engine::world()'s PhysicsWorld (created on first use); see PhysicsWorld for what
// each query reports.
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::Physics {

PhysicsWorld& world();
PhysicsSettings& settings();

Vector3 gravity();
void SetGravity(const Vector3& g);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = INFINITY,
             LayerMask mask = LayerMask::DefaultRaycastLayers(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
             LayerMask mask = LayerMask::DefaultRaycastLayers(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// True when anything is hit, for callers that do not need the hit.
bool Raycast(const Ray& ray, float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                   LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = INFINITY,
                LayerMask mask = LayerMask::DefaultRaycastLayers(),
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = INFINITY,
                                      LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                 RaycastHit& hit, float maxDistance = INFINITY,
                 LayerMask mask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                       const Vector3& direction, float maxDistance = INFINITY,
                                       LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Ref<Collider>> OverlapSphere(
    const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                      LayerMask mask = LayerMask::Everything(),
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Ref<Collider>> OverlapCapsule(
    const Vector3& point0, const Vector3& point1, float radius, LayerMask mask = LayerMask::Everything(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace engine::Physics
