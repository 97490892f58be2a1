#include "engine/physics/physics.hpp"

#include "engine/scene/world.hpp"

namespace engine::Physics {

PhysicsWorld& world() { return engine::world().system<PhysicsWorld>(); }
PhysicsSettings& settings() { return world().settings; }

Vector3 gravity() { return settings().gravity; }
void SetGravity(const Vector3& g) { settings().gravity = g; }
void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    settings().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return settings().GetIgnoreLayerCollision(layerA, layerB);
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             LayerMask mask, QueryTriggerInteraction triggers) {
    return world().Raycast(Ray(origin, direction), hit, maxDistance, mask, triggers);
}
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
             QueryTriggerInteraction triggers) {
    return world().Raycast(ray, hit, maxDistance, mask, triggers);
}
bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return world().Raycast(ray, hit, maxDistance, mask, triggers);
}
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                   QueryTriggerInteraction triggers) {
    return world().RaycastAll(ray, maxDistance, mask, triggers);
}
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    return world().SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask,
                QueryTriggerInteraction triggers) {
    return world().SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, mask, triggers);
}
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers) {
    return world().SphereCastAll(ray.origin, radius, ray.direction, maxDistance, mask, triggers);
}
bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                 RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    return world().CapsuleCast(point1, point2, radius, direction, hit, maxDistance, mask, triggers);
}
std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                       const Vector3& direction, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers) {
    return world().CapsuleCastAll(point1, point2, radius, direction, maxDistance, mask, triggers);
}
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers) {
    return world().OverlapSphere(center, radius, mask, triggers);
}
std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& orientation, LayerMask mask,
                                      QueryTriggerInteraction triggers) {
    return world().OverlapBox(center, halfExtents, orientation, mask, triggers);
}
std::vector<Ref<Collider>> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                          LayerMask mask, QueryTriggerInteraction triggers) {
    return world().OverlapCapsule(point0, point1, radius, mask, triggers);
}
bool CheckSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    return world().CheckSphere(center, radius, mask, triggers);
}

}  // namespace engine::Physics
