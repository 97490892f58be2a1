/*
 * Looks up the running world's PhysicsWorld anew on each call and reads or writes its settings
 * directly, so nothing is kept here that could fall out of step with it.
 */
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

}  // namespace engine::Physics
