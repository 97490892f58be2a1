/*
 * Drives one step of the Bullet world and keeps its objects and the scene's transforms in
 * agreement. Both directions rest on the same memory: each state remembers the placement last
 * exchanged, and syncedTransforms holds the world's transform version at that time. A difference
 * from these counts as a move by game code, so code here that writes a transform must bring both
 * up to date. Settings, layers and pending moves are taken in before Bullet steps, and contacts
 * are reported only once the transforms hold the new poses.
 */
#include "engine/physics/physics_world_impl.hpp"

// One physics step: take in what game code moved, step the simulation, write the bodies back to
// their transforms, then report contacts.
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void PhysicsWorld::Impl::SyncTransforms(bool includeLayers) {
    // The filter's answers depend on the matrix, so a new version means asking again for every
    // pair.
    if (settings().matrixVersion() != appliedMatrix) {
        appliedMatrix = settings().matrixVersion();
        Refilter();
    }
    bool moved = world.transformVersion() != syncedTransforms;
    // One version covers the whole world, so with nothing moved and no layers wanted the call ends
    // without visiting a collider.
    if (!moved && !includeLayers) return;
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderState& s = *colliders[i];
        if (includeLayers) {
            if (s.sceneObject->layer != s.layer) {
                s.layer = s.sceneObject->layer;
                Refilter(s);
            }
            NoteHearing(s);
        }
        if (!moved) continue;
        Transform& t = s.collider->transform();
        // The scale is part of the shape, so moving the object would not do.
        if (t.lossyScale() != s.scale) {
            ColliderChanged(s);
            continue;
        }
        // A body's colliders follow it through the loop over bodies below; here only a shift
        // relative to the body matters.
        if (s.body) {
            // A collider on a child object may have moved within its body.
            if (&s.collider->sceneObject() != &s.body->rb->sceneObject() &&
                !Near(LocalToBody(s, *s.body), s.localToBody)) {
                ColliderChanged(s);
            }
            continue;
        }
        if (s.object && (t.position() != s.position || t.rotation() != s.rotation)) {
            RememberPlacement(s);
            // The old box is copied before the update and then grown by the new one: a collider
            // going from x 0..1 to 5..6 wakes bodies over 0..6, so one that rested on it does not
            // stay asleep in the air.
            btVector3 lo = s.object->getBroadphaseHandle()->m_aabbMin,
                      hi = s.object->getBroadphaseHandle()->m_aabbMax;
            s.object->setWorldTransform(ColliderPose(s));
            // Bullet is set not to refresh every box each step, so a moved static needs its own
            // refresh.
            dynamics.updateSingleAabb(s.object.get());
            lo.setMin(s.object->getBroadphaseHandle()->m_aabbMin);
            hi.setMax(s.object->getBroadphaseHandle()->m_aabbMax);
            WakeBodiesIn(lo, hi);
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyState& b = *bodies[i];
        if (includeLayers) {
            if (b.sceneObject->layer != b.layer) {
                b.layer = b.sceneObject->layer;
                RebuildBody(b);
            }
            NoteHearing(b);
        }
        if (!moved) continue;
        Transform& t = b.rb->transform();
        if (t.position() != b.position || t.rotation() != b.rotation) {
            RememberBodyPlacement(b);
            // A kinematic body sweeps to its new place (and pushes); a dynamic one is teleported.
            PlaceBody(b, Pose(b.position, b.rotation), !b.kinematic);
        }
    }
    syncedTransforms = world.transformVersion();
}

void PhysicsWorld::Impl::WakeBodiesIn(const btVector3& lo, const btVector3& hi) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Colliders' own objects share the broadphase, so the user index picks out the bodies.
            if (o->getUserIndex() == kBodyObject && !o->isActive()) o->activate(true);
            return true;
        }
    } waker;
    broadphase.aabbTest(lo, hi, waker);
}

// Bullet caches the pairs it finds and filters them as they are added. Taking the object out and
// back in drops its pairs, so PairAllowed is asked afresh. A collider without an object of its own
// is part of a body, which is rebuilt instead.
void PhysicsWorld::Impl::Refilter(ColliderState& s) {
    if (s.object) {
        dynamics.removeCollisionObject(s.object.get());
        dynamics.addCollisionObject(s.object.get());
    } else if (s.body) {
        RebuildBody(*s.body);
    }
}

void PhysicsWorld::Impl::Refilter() {
    for (auto& c : colliders) {
        if (c->object) {
            dynamics.removeCollisionObject(c->object.get());
            dynamics.addCollisionObject(c->object.get());
        }
    }
    // Going through the bodies rebuilds each once, however many colliders it has.
    for (auto& b : bodies) RebuildBody(*b);
}

void PhysicsWorld::Impl::PrepareStep() {
    if (settings().gravity != appliedGravity) {
        appliedGravity = settings().gravity;
        dynamics.setGravity(ToBt(appliedGravity));
        for (auto& b : bodies) ApplyGravity(*b);
    }
    // Transforms come before pending moves, so where both place a body the move is applied last.
    SyncTransforms(true);
    float dt = Step();
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        b.moved = false;
        if (b.hasMove || b.hasTurn) {
            // Starting from the current pose lets a move keep the rotation, and a turn the
            // position.
            btTransform pose = b.body->getWorldTransform();
            if (b.hasMove) pose.setOrigin(ToBt(b.movePosition));
            if (b.hasTurn) pose.setRotation(ToBt(b.moveRotation));
            b.hasMove = b.hasTurn = false;
            // FinishStep writes a kinematic body's transform only when this is set.
            b.moved = true;
            PlaceBody(b, pose, !b.kinematic);
        }
        if (b.kinematic) continue;
        // Noted before drag and the solver change it.
        b.stepVelocity = FromBt(b.body->getLinearVelocity());
        const float drag = b.drag, angularDrag = b.angularDrag;
        // Dividing cannot reverse the motion, however strong the drag: at dt 0.02, drag 100 turns
        // speed 10 into 10 / 3 = 3.33, where multiplying by 1 - drag * dt would give -10.
        if (drag > 0) b.body->setLinearVelocity(b.body->getLinearVelocity() / (1.0f + drag * dt));
        if (angularDrag > 0) {
            b.body->setAngularVelocity(b.body->getAngularVelocity() / (1.0f + angularDrag * dt));
        }
    }
    for (size_t i = 0; i < joints.size(); ++i) {
        JointState& s = *joints[i];
        Rigidbody* partner = s.b ? s.b->rb : nullptr;
        if (s.built && s.joint->connectedBody.get() != partner) {
            // Game code tied it to another body (or to the world): build it afresh.
            Unbuild(s);
            s.everBuilt = false;
        }
        // Tried every step, so a joint that could not be built yet gets another chance.
        TryBuild(s);
        if (!s.built) continue;
        if (s.joint->kind() == Joint::Kind::Spring) {
            PushSpring(s);
        } else {
            UpdateHinge(s);
        }
    }
}

void PhysicsWorld::Impl::FinishStep() {
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        // Sleeping bodies have not moved, so their transforms are left alone.
        bool write = b.kinematic ? b.moved : b.body->isActive();
        if (!write) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform& t = *b.transform;
        if (!t.parent()) {
            // A body at the top of its hierarchy (most are) takes its pose as its local one, and
            // what it is remembered at is that pose, without working out its matrix.
            const Vector3 position = FromBt(pose.getOrigin());
            const Quaternion rotation = glm::normalize(FromBt(pose.getRotation()));
            t.SetLocalPose(&position, &rotation, nullptr);
            b.position = position;
            b.rotation = rotation;
        } else {
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            RememberBodyPlacement(b);
        }
        // Riding triggers have collision objects of their own, outside the compound, and must be
        // brought along.
        for (ColliderState* s : b.triggers) UpdateRider(*s);
    }
    // The writes above are the step's own; taking the version here keeps the next sync from
    // treating them as game moves.
    syncedTransforms = world.transformVersion();
    // Bullet computes its boxes before it integrates the motion, so they now lag behind the poses.
    aabbsStale = true;
    for (size_t i = 0; i < joints.size(); ++i) {
        JointState& s = *joints[i];
        // Bullet disables a constraint whose impulse passes its breaking threshold, which is how a
        // break shows here.
        if (s.built && s.constraint && !s.constraint->isEnabled()) Break(s);
    }
}

void PhysicsWorld::Impl::Simulate() {
    PrepareStep();
    ForgetTriggerPoints();
    // With zero substeps allowed, Bullet advances by exactly the given time in one go, without
    // accumulating or interpolating.
    dynamics.stepSimulation(Step(), 0, Step());
    FinishStep();
    Report();
}

}  // namespace engine
