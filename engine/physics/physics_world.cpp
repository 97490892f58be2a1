#include "engine/physics/physics_world.hpp"

// The system's face: its construction, its step and its counts. The simulation itself lives in
// physics_world_impl.hpp and the physics_*.cpp files, one per concern.
#include <algorithm>

#include "engine/physics/physics_world_impl.hpp"

namespace engine {

PhysicsWorld::Impl::Impl(World& w, PhysicsWorld& o) : world(w), owner(o) {
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setForceUpdateAllAabbs(false);  // statics are updated when they move
    dynamics.setGravity(ToBt(appliedGravity));
}

PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints) Unbuild(*j);
    for (auto& b : bodies) {
        if (b->inWorld) dynamics.removeRigidBody(b->body.get());
    }
    for (auto& c : colliders) {
        if (c->object) dynamics.removeCollisionObject(c->object.get());
    }
}

PhysicsWorld::PhysicsWorld(World& world) : _impl(std::make_unique<Impl>(world, *this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysicsStep() { _impl->Simulate(); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(_impl->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(_impl->bodies.size()); }
int PhysicsWorld::jointCount() const {
    return static_cast<int>(
        std::count_if(_impl->joints.begin(), _impl->joints.end(), [](auto& j) { return j->built; }));
}

}  // namespace engine
