/*
 * Hands each query to the running world's PhysicsWorld and returns its answer unchanged, adding
 * default arguments and a few shorter forms. Casts default to unlimited distance and
 * DefaultRaycastLayers, the overlap queries to all layers, and every query leaves the choice about
 * triggers to UseGlobal. No state is held here, so the answer depends on which world is running at
 * the moment of the call.
 */
#pragma once
// Physics: the running world's physics settings and queries, for code that holds no world. Every
// call goes to engine::world()'s PhysicsWorld (created on first use); see PhysicsWorld for what
// each query reports.
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace engine::Physics {

// The reference belongs to the world running now; fetch it again rather than keeping it across a
// change of world.
PhysicsWorld& world();
// These are the live settings, not a copy: a write through the reference changes the running
// world.
PhysicsSettings& settings();

Vector3 gravity();
// Writes the setting only. A body takes the value over when PhysicsWorld's ApplyGravity next runs
// for it.
void SetGravity(const Vector3& g);
// Passing false for `ignore` lets the two layers meet again.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// The queries, each defined here once over the running world's.
inline bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                    LayerMask mask = LayerMask::DefaultRaycastLayers(),
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().Raycast(ray, hit, maxDistance, mask, triggers);
}
// Packs the two vectors into a Ray and asks the same query as the form above.
inline bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}
// True when anything is hit, for callers that do not need the hit.
inline bool Raycast(const Ray& ray, float maxDistance = INFINITY,
                    LayerMask mask = LayerMask::DefaultRaycastLayers(),
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    // The query needs somewhere to write its hit; this one is dropped on return.
    RaycastHit hit;
    return world().Raycast(ray, hit, maxDistance, mask, triggers);
}
inline std::vector<RaycastHit> RaycastAll(
    const Ray& ray, float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().RaycastAll(ray, maxDistance, mask, triggers);
}
// Radius stands between origin and direction here. Both vectors have the same type, so swapping
// them compiles without complaint.
inline bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                       float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}
// Splits the ray into origin and direction, as PhysicsWorld's sphere casts take them apart.
inline bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = INFINITY,
                       LayerMask mask = LayerMask::DefaultRaycastLayers(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, mask, triggers);
}
// Radius and maxDistance are both floats side by side: a single number after the ray is the
// radius, and the distance stays unlimited.
inline std::vector<RaycastHit> SphereCastAll(
    const Ray& ray, float radius, float maxDistance = INFINITY,
    LayerMask mask = LayerMask::DefaultRaycastLayers(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().SphereCastAll(ray.origin, radius, ray.direction, maxDistance, mask, triggers);
}
inline bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                        RaycastHit& hit, float maxDistance = INFINITY,
                        LayerMask mask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().CapsuleCast(point1, point2, radius, direction, hit, maxDistance, mask, triggers);
}
// Three vectors come in a row, the two capsule points first and the direction last; the compiler
// cannot tell them apart.
inline std::vector<RaycastHit> CapsuleCastAll(
    const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
    float maxDistance = INFINITY, LayerMask mask = LayerMask::DefaultRaycastLayers(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers);
}
// Gives the colliders themselves, with no hit points or normals.
inline std::vector<Ref<Collider>> OverlapSphere(
    const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().OverlapSphere(center, radius, mask, triggers);
}
// Sizes are halves: (1, 2, 3) asks about a box of 2 by 4 by 6. The default orientation is the
// identity, written w first.
inline std::vector<Ref<Collider>> OverlapBox(
    const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
    LayerMask mask = LayerMask::Everything(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().OverlapBox(center, halfExtents, orientation, mask, triggers);
}
inline std::vector<Ref<Collider>> OverlapCapsule(
    const Vector3& point0, const Vector3& point1, float radius, LayerMask mask = LayerMask::Everything(),
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().OverlapCapsule(point0, point1, radius, mask, triggers);
}
// Its default mask is that of the casts, not that of OverlapSphere, so with defaults the two can
// disagree about a collider on a layer outside DefaultRaycastLayers. Pass the same mask to both
// when they must agree.
inline bool CheckSphere(const Vector3& center, float radius,
                        LayerMask mask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    return world().CheckSphere(center, radius, mask, triggers);
}

}  // namespace engine::Physics
