#include "engine/physics/physics_world.hpp"

// The one file that talks to Bullet: the simulation, the mirror of every registered collider, body
// and joint, the contact bookkeeping and the queries. The components' own files hold what needs no
// simulation; their methods that read or write the simulation are defined here.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Queries with no distance limit still need an end point.
constexpr float kMaxQueryDistance = 1.0e6f;
// How far apart two solid colliders may be and still count as touching (the solver leaves resting
// bodies hovering within this of each other).
constexpr float kTouchDistance = 0.01f;
constexpr float kDefaultMargin = 0.04f;
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

namespace detail {

struct BodyState;

struct ColliderState {
    Collider* collider = nullptr;
    uint64_t id = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> meshVertices;  // owned copies: Bullet's mesh view points into these
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    // Its own collision object: a static collider, or a trigger that rides along with a body.
    std::unique_ptr<btCollisionObject> object;
    BodyState* body = nullptr;  // the body it moves with
    btTransform localToBody = btTransform::getIdentity();
    // What the simulation last took from the transform.
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1.0f};
    int layer = 0;
    bool leaving = false;  // its exits are being delivered
    bool meshWarned = false;
    bool removed = false;

    bool trigger() const { return collider->isTrigger(); }
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderState*> solids;    // child i of the compound, in creation order
    std::vector<ColliderState*> triggers;  // riding along
    bool inWorld = false;
    bool kinematic = false;  // as the simulation has it
    Vector3 position{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    int layer = 0;
    Vector3 stepVelocity{0.0f};  // going into the last step: what contacts report as the meeting speed
    bool hasMove = false, hasTurn = false, moved = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1, 0, 0, 0};
    bool removed = false;
};

struct JointState {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* a = nullptr;
    BodyState* b = nullptr;  // null: the world
    bool built = false;
    bool everBuilt = false;
    bool connected = false;                      // built against a connected body
    bool loose = false;                          // its connected body went away
    btVector3 pivotA{0, 0, 0}, pivotB{0, 0, 0};  // springs: anchors in A's and B's frames (or world)
    btVector3 axisWorld{1, 0, 0};
    bool missingBodyReported = false;
};

}  // namespace detail

using detail::BodyState;
using detail::ColliderState;
using detail::JointState;

// ---- the simulation -------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
    struct Filter final : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->PairAllowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                                     static_cast<btCollisionObject*>(p1->m_clientObject));
        }
    };

    // A contact point as seen from the lower-id side of its pair.
    struct RawContact {
        Vector3 point;
        Vector3 normal;
        float separation;
    };

    struct Pair {
        ColliderState* a;  // the lower id
        ColliderState* b;
        bool trigger;
        uint32_t first = 0, count = 0;  // its points in `contactPool` (collisions only)
        bool Before(const Pair& o) const {
            if (a->id != o.a->id) return a->id < o.a->id;
            if (b->id != o.b->id) return b->id < o.b->id;
            return trigger < o.trigger;
        }
        bool Same(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };

    struct ObjectInfo {
        BodyState* body = nullptr;
        bool trigger = false;
        int layer = 0;
    };

    World& world;
    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    std::vector<std::unique_ptr<ColliderState>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<JointState>> joints;
    // Touching after the last step, sorted.
    std::vector<Pair> pairs;
    std::vector<RawContact> contactPool;  // the points of the last step's pairs
    // Freed once callbacks are over: a callback may switch off a collider whose state is still listed.
    std::vector<std::unique_ptr<ColliderState>> retiredColliders;
    std::vector<std::unique_ptr<BodyState>> retiredBodies;
    int delivering = 0;

    Vector3 appliedGravity{0.0f, -9.81f, 0.0f};
    uint32_t appliedMatrix = 0;
    uint64_t syncedTransforms = ~0ull;
    bool aabbsStale = false;

    Impl(World& w, PhysicsWorld& o) : world(w), owner(o) {
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dynamics.setForceUpdateAllAabbs(false);  // statics are updated when they move
        dynamics.setGravity(ToBt(appliedGravity));
    }

    ~Impl() {
        for (auto& j : joints) Unbuild(*j);
        for (auto& b : bodies) {
            if (b->inWorld) dynamics.removeRigidBody(b->body.get());
        }
        for (auto& c : colliders) {
            if (c->object) dynamics.removeCollisionObject(c->object.get());
        }
    }

    PhysicsSettings& settings() { return owner.settings; }
    float Step() const { return world.time().fixedDeltaTime; }

    // ---- who is who ----------------------------------------------------------------------------

    static ObjectInfo Describe(const btCollisionObject* o) {
        ObjectInfo info;
        if (o->getUserIndex() == kColliderObject) {
            auto* c = static_cast<ColliderState*>(o->getUserPointer());
            info.body = c->body;
            info.trigger = c->trigger();
            info.layer = c->layer;
        } else if (o->getUserIndex() == kBodyObject) {
            auto* b = static_cast<BodyState*>(o->getUserPointer());
            info.body = b;
            info.layer = b->layer;
        }
        return info;
    }

    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
        ObjectInfo ia = Describe(a), ib = Describe(b);
        if (ia.body && ia.body == ib.body) return false;  // parts of one body never meet
        if (!ia.body && !ib.body) return false;           // static against static: nothing moves
        bool dynA = ia.body && !ia.body->kinematic, dynB = ib.body && !ib.body->kinematic;
        if (!dynA && !dynB && !ia.trigger && !ib.trigger) return false;
        return settings().LayersCollide(ia.layer, ib.layer);
    }

    // The collider behind a collision object (and a compound child index, where it has one).
    static ColliderState* Resolve(const btCollisionObject* o, int child) {
        if (o->getUserIndex() == kColliderObject) return static_cast<ColliderState*>(o->getUserPointer());
        if (o->getUserIndex() != kBodyObject) return nullptr;
        auto* b = static_cast<BodyState*>(o->getUserPointer());
        if (b->solids.empty()) return nullptr;
        if (!b->compound) return b->solids.front();
        if (child < 0 || child >= static_cast<int>(b->solids.size())) return nullptr;
        return b->solids[child];
    }

    // ---- shapes ----------------------------------------------------------------------------------

    static btTransform ColliderPose(const ColliderState& s) {
        const Collider& c = *s.collider;
        Transform& t = c.transform();
        Vector3 center{0.0f};
        switch (c.kind()) {
            case Collider::Kind::Box:
                center = static_cast<const BoxCollider&>(c).center();
                break;
            case Collider::Kind::Sphere:
                center = static_cast<const SphereCollider&>(c).center();
                break;
            case Collider::Kind::Capsule:
                center = static_cast<const CapsuleCollider&>(c).center();
                break;
            case Collider::Kind::Mesh:
                break;
        }
        return Pose(t.TransformPoint(center), t.rotation());
    }

    void BuildShape(ColliderState& s) {
        const Collider& c = *s.collider;
        Vector3 scale = glm::abs(c.transform().lossyScale());
        s.scale = c.transform().lossyScale();
        std::unique_ptr<btCollisionShape> shape;
        switch (c.kind()) {
            case Collider::Kind::Box: {
                Vector3 half = glm::max(glm::abs(static_cast<const BoxCollider&>(c).size()) * scale * 0.5f,
                                        Vector3(1e-4f));
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
                shape = std::move(box);
                break;
            }
            case Collider::Kind::Sphere: {
                float r = std::fabs(static_cast<const SphereCollider&>(c).radius()) * MaxAbs(scale);
                shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
                break;
            }
            case Collider::Kind::Capsule: {
                auto& cap = static_cast<const CapsuleCollider&>(c);
                float r = std::max(cap.WorldRadius(), 1e-4f);
                float cylinder = std::max(0.0f, cap.WorldHeight() - 2.0f * r);
                if (cap.direction() == CapsuleCollider::X) {
                    shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
                } else if (cap.direction() == CapsuleCollider::Z) {
                    shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
                } else {
                    shape = std::make_unique<btCapsuleShape>(r, cylinder);
                }
                break;
            }
            case Collider::Kind::Mesh: {
                auto& mesh = static_cast<const MeshCollider&>(c);
                s.meshArray.reset();
                s.meshVertices.clear();
                s.meshIndices.clear();
                if (mesh.triangleCount() == 0) break;
                Vector3 signedScale = s.scale;
                for (const Vector3& v : mesh.vertices()) {
                    Vector3 p = v * signedScale;
                    s.meshVertices.insert(s.meshVertices.end(), {p.x, p.y, p.z});
                }
                for (uint32_t i : mesh.indices()) s.meshIndices.push_back(static_cast<int>(i));
                btIndexedMesh part;
                part.m_numTriangles = mesh.triangleCount();
                part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.meshIndices.data());
                part.m_triangleIndexStride = 3 * sizeof(int);
                part.m_numVertices = static_cast<int>(mesh.vertices().size());
                part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.meshVertices.data());
                part.m_vertexStride = 3 * sizeof(float);
                part.m_indexType = PHY_INTEGER;
                part.m_vertexType = PHY_FLOAT;
                s.meshArray = std::make_unique<btTriangleIndexVertexArray>();
                s.meshArray->addIndexedMesh(part, PHY_INTEGER);
                shape = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
                break;
            }
        }
        if (shape) shape->setUserPointer(&s);
        s.shape = std::move(shape);
    }

    // ---- colliders -------------------------------------------------------------------------------

    BodyState* NearestBody(const Collider& c) {
        for (Transform* t = &c.transform(); t; t = t->parent()) {
            if (auto* rb = t->sceneObject().Get<Rigidbody>(); rb && rb->_state && !rb->_state->removed) {
                return rb->_state;
            }
        }
        return nullptr;
    }

    void RegisterCollider(Collider& c) {
        auto owned = std::make_unique<ColliderState>();
        ColliderState& s = *owned;
        s.collider = &c;
        s.id = c.instanceId();
        s.layer = c.sceneObject().layer;
        c._state = &s;
        c._physics = &owner;
        colliders.push_back(std::move(owned));
        BuildShape(s);
        Attach(s, NearestBody(c));
    }

    void UnregisterCollider(Collider& c) {
        ColliderState* s = c._state;
        if (!s || s->leaving) return;
        s->leaving = true;
        DeliverExitsOf(*s);
        s->removed = true;
        Detach(*s);
        if (c._state == s) {  // an exit callback may have switched it back on meanwhile
            c._state = nullptr;
            c._physics = nullptr;
        }
        auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == s; });
        if (it != colliders.end()) {
            if (delivering) retiredColliders.push_back(std::move(*it));
            colliders.erase(it);
        }
    }

    void AddOwnObject(ColliderState& s) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s.shape.get());
        o->setUserIndex(kColliderObject);
        o->setUserPointer(&s);
        int flags = 0;
        if (s.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (s.body) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            o->setActivationState(DISABLE_DEACTIVATION);
            o->setWorldTransform(s.body->body->getWorldTransform() * s.localToBody);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            o->setActivationState(ISLAND_SLEEPING);
            o->setWorldTransform(ColliderPose(s));
        }
        o->setCollisionFlags(flags);
        dynamics.addCollisionObject(o.get());
        s.object = std::move(o);
        RememberPlacement(s);
    }

    void RemoveOwnObject(ColliderState& s) {
        if (!s.object) return;
        dynamics.removeCollisionObject(s.object.get());
        s.object.reset();
    }

    void RememberPlacement(ColliderState& s) {
        Transform& t = s.collider->transform();
        s.position = t.position();
        s.rotation = t.rotation();
    }

    // Where the collider sits in its body's frame, as their transforms have it now.
    static btTransform LocalToBody(const ColliderState& s, const BodyState& b) {
        Transform& t = b.rb->transform();
        return Pose(t.position(), t.rotation()).inverse() * ColliderPose(s);
    }

    static bool Near(const btTransform& a, const btTransform& b) {
        return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
               std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-6f;
    }

    void Attach(ColliderState& s, BodyState* body) {
        s.body = body;
        if (body) {
            s.localToBody = LocalToBody(s, *body);
            RememberPlacement(s);
        }
        if (!s.shape) return;  // an empty mesh takes no part
        if (body && !body->rb->isKinematic() && s.collider->kind() == Collider::Kind::Mesh && !s.meshWarned) {
            s.meshWarned = true;
            Log::Warning(
                "MeshCollider on '" + s.collider->sceneObject().name +
                "' moves with a dynamic Rigidbody; meshes collide only as static or kinematic shapes");
        }
        if (body && !s.trigger()) {
            body->solids.push_back(&s);
            RebuildBody(*body);
        } else {
            if (body) body->triggers.push_back(&s);
            AddOwnObject(s);
        }
    }

    void Detach(ColliderState& s) {
        RemoveOwnObject(s);
        if (BodyState* b = s.body) {
            s.body = nullptr;
            std::erase(b->triggers, &s);
            if (std::find(b->solids.begin(), b->solids.end(), &s) != b->solids.end()) {
                std::erase(b->solids, &s);
                RebuildBody(*b);
            }
        }
    }

    void Reattach(ColliderState& s, BodyState* body) {
        Detach(s);
        Attach(s, body);
    }

    // A shape setting, the trigger flag or the scale changed.
    void ColliderChanged(ColliderState& s) {
        BodyState* body = s.body;
        Detach(s);
        BuildShape(s);
        Attach(s, body);
    }

    // ---- bodies ----------------------------------------------------------------------------------

    void RememberBodyPlacement(BodyState& b) {
        Transform& t = b.rb->transform();
        b.position = t.position();
        b.rotation = t.rotation();
    }

    btVector3 LinearFactor(const Rigidbody& rb) const {
        uint32_t c = rb.constraints();
        return {c & RigidbodyConstraints::FreezePositionX ? 0.0f : 1.0f,
                c & RigidbodyConstraints::FreezePositionY ? 0.0f : 1.0f,
                c & RigidbodyConstraints::FreezePositionZ ? 0.0f : 1.0f};
    }
    btVector3 AngularFactor(const Rigidbody& rb) const {
        uint32_t c = rb.constraints();
        return {c & RigidbodyConstraints::FreezeRotationX ? 0.0f : 1.0f,
                c & RigidbodyConstraints::FreezeRotationY ? 0.0f : 1.0f,
                c & RigidbodyConstraints::FreezeRotationZ ? 0.0f : 1.0f};
    }

    void ApplyGravity(BodyState& b) {
        b.body->setGravity(b.rb->useGravity() ? ToBt(settings().gravity) : btVector3(0, 0, 0));
    }

    void ApplyMass(BodyState& b) {
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            // Bullet marks a massless body static, which would take it out of the kinematic updates.
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
        } else {
            float mass = std::max(b.rb->mass(), 1e-7f);
            btVector3 inertia(0, 0, 0);
            const btCollisionShape* shape = body.getCollisionShape();
            if (shape == &b.empty) {
                inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of radius 0.5
            } else if (shape->isConcave()) {
                btVector3 lo, hi;
                shape->getAabb(btTransform::getIdentity(), lo, hi);
                btVector3 e = hi - lo;
                inertia = btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(),
                                    e.x() * e.x() + e.y() * e.y()) *
                          (mass / 12.0f);
            } else {
                shape->calculateLocalInertia(mass, inertia);
            }
            body.setMassProps(mass, inertia);
        }
        body.updateInertiaTensor();
    }

    void ApplyConstraints(BodyState& b) {
        b.body->setLinearFactor(LinearFactor(*b.rb));
        b.body->setAngularFactor(AngularFactor(*b.rb));
    }

    void RegisterBody(Rigidbody& rb) {
        auto owned = std::make_unique<BodyState>();
        BodyState& b = *owned;
        b.rb = &rb;
        b.id = rb.instanceId();
        b.layer = rb.sceneObject().layer;
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &b.empty);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserPointer(&b);
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        RememberBodyPlacement(b);
        b.body->setWorldTransform(Pose(b.position, b.rotation));
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        rb._state = &b;
        rb._physics = &owner;
        bodies.push_back(std::move(owned));
        RebuildBody(b);
        if (!b.kinematic) {
            b.body->setLinearVelocity(ToBt(rb._velocity) * LinearFactor(rb));
            b.body->setAngularVelocity(ToBt(rb._angularVelocity) * AngularFactor(rb));
        }
        // Colliders already in the simulation below this body now move with it.
        for (Collider* c : rb.sceneObject().GetAllInChildren<Collider>()) {
            if (c->_state && NearestBody(*c) == &b) Reattach(*c->_state, &b);
        }
    }

    void UnregisterBody(Rigidbody& rb) {
        BodyState* b = rb._state;
        if (!b) return;
        for (auto& j : joints) {
            if (j->built && (j->a == b || j->b == b)) {
                if (j->b == b) j->loose = true;
                Unbuild(*j);
            }
        }
        rb._velocity = FromBt(b->body->getLinearVelocity());
        rb._angularVelocity = FromBt(b->body->getAngularVelocity());
        b->removed = true;
        if (b->inWorld) dynamics.removeRigidBody(b->body.get());
        b->inWorld = false;
        rb._state = nullptr;
        rb._physics = nullptr;
        // Its colliders fall back to the next body up, or become static.
        std::vector<ColliderState*> riders = b->solids;
        riders.insert(riders.end(), b->triggers.begin(), b->triggers.end());
        for (ColliderState* s : riders) {
            Detach(*s);
            Attach(*s, NearestBody(*s->collider));
        }
        auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == b; });
        if (it != bodies.end()) {
            if (delivering) retiredBodies.push_back(std::move(*it));
            bodies.erase(it);
        }
    }

    // Puts the body back together after its colliders or its kind changed.
    void RebuildBody(BodyState& b) {
        if (b.removed) return;
        btRigidBody& body = *b.body;
        if (b.inWorld) dynamics.removeRigidBody(&body);
        b.inWorld = false;
        std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->id < y->id; });
        b.compound.reset();
        btCollisionShape* shape = &b.empty;
        if (b.solids.size() == 1 && SamePose(b.solids[0]->localToBody, btTransform::getIdentity())) {
            shape = b.solids[0]->shape.get();
        } else if (!b.solids.empty()) {
            b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
            for (ColliderState* s : b.solids) b.compound->addChildShape(s->localToBody, s->shape.get());
            shape = b.compound.get();
        }
        body.setCollisionShape(shape);
        bool kinematic = b.rb->isKinematic();
        if (kinematic != b.kinematic) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        }
        b.kinematic = kinematic;
        ApplyMass(b);
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        ApplyConstraints(b);
        body.setDamping(0, 0);  // drag is applied by hand: it may exceed what Bullet's damping allows
        dynamics.addRigidBody(&body);
        b.inWorld = true;
        if (kinematic) {
            body.setActivationState(DISABLE_DEACTIVATION);
        } else {
            body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        ApplyGravity(b);
        for (ColliderState* s : b.triggers) UpdateRider(*s);
    }

    void UpdateRider(ColliderState& s) {
        if (!s.object || !s.body) return;
        s.object->setWorldTransform(s.body->body->getWorldTransform() * s.localToBody);
        dynamics.updateSingleAabb(s.object.get());
    }

    void PlaceBody(BodyState& b, const btTransform& pose, bool teleport) {
        btRigidBody& body = *b.body;
        body.setWorldTransform(pose);
        if (teleport) body.setInterpolationWorldTransform(pose);
        body.activate(true);
        if (b.inWorld) dynamics.updateSingleAabb(&body);
        for (ColliderState* s : b.triggers) UpdateRider(*s);
    }

    // ---- joints ----------------------------------------------------------------------------------

    void RegisterJoint(Joint& j) {
        auto owned = std::make_unique<JointState>();
        owned->joint = &j;
        j._state = owned.get();
        j._physics = &owner;
        joints.push_back(std::move(owned));
        TryBuild(*j._state);
    }

    void UnregisterJoint(Joint& j) {
        JointState* s = j._state;
        if (!s) return;
        Unbuild(*s);
        j._state = nullptr;
        j._physics = nullptr;
        std::erase_if(joints, [&](auto& p) { return p.get() == s; });
    }

    void Unbuild(JointState& s) {
        if (s.constraint) dynamics.removeConstraint(s.constraint.get());
        s.constraint.reset();
        s.built = false;
        s.a = s.b = nullptr;
    }

    static btMatrix3x3 BasisWithZ(const btVector3& z) {
        btVector3 x, y;
        btPlaneSpace1(z, x, y);
        return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    }

    void TryBuild(JointState& s) {
        if (s.built || s.loose) return;
        Joint& j = *s.joint;
        if (j._broken) return;
        Rigidbody* own = j.GetComponent<Rigidbody>();
        if (!own || !own->_state) {
            if (!own && !s.missingBodyReported) {
                s.missingBodyReported = true;
                Log::Warning("Joint on '" + j.sceneObject().name + "' needs a Rigidbody on the same object");
            }
            return;
        }
        Rigidbody* other = j.connectedBody.get();
        if (s.everBuilt && s.connected && !other) {
            s.loose = true;  // its partner is gone
            return;
        }
        if (other && !other->_state) return;  // waits until the partner is in the simulation
        if (other == own) {
            Log::Warning("Joint on '" + j.sceneObject().name +
                         "' is connected to its own body; it stays loose");
            s.loose = true;
            return;
        }
        BodyState& a = *own->_state;
        BodyState* b = other ? other->_state : nullptr;
        btTransform poseA = a.body->getWorldTransform();
        btTransform poseB = b ? b->body->getWorldTransform() : btTransform::getIdentity();
        btVector3 pivotA = ToBt(j.anchor * own->transform().lossyScale());
        btVector3 worldAnchor = poseA * pivotA;
        btVector3 pivotB;
        if (j.autoConfigureConnectedAnchor) {
            pivotB = poseB.inverse() * worldAnchor;
            j.connectedAnchor = b ? FromBt(pivotB) / other->transform().lossyScale() : FromBt(pivotB);
        } else {
            pivotB = b ? ToBt(j.connectedAnchor * other->transform().lossyScale()) : ToBt(j.connectedAnchor);
        }
        btVector3 axisA = ToBt(Normalized(j.axis));
        if (axisA.length2() < 1e-8f) axisA = btVector3(1, 0, 0);
        btVector3 axisWorld = poseA.getBasis() * axisA;
        s.axisWorld = axisWorld;
        btRigidBody& rbB = b ? *b->body : btTypedConstraint::getFixedBody();
        switch (j.kind()) {
            case Joint::Kind::Fixed: {
                btTransform frameA = btTransform::getIdentity();
                btTransform frameB = poseB.inverse() * poseA;
                s.constraint = std::make_unique<btFixedConstraint>(*a.body, rbB, frameA, frameB);
                break;
            }
            case Joint::Kind::Hinge: {
                btTransform frameA(BasisWithZ(axisA), pivotA);
                btTransform frameB(poseB.getBasis().inverse() * poseA.getBasis() * frameA.getBasis(), pivotB);
                auto hinge = std::make_unique<btHingeConstraint>(*a.body, rbB, frameA, frameB);
                s.constraint = std::move(hinge);
                break;
            }
            case Joint::Kind::Spring:
                break;  // springs push by hand each step
        }
        s.pivotA = pivotA;
        s.pivotB = pivotB;
        s.a = &a;
        s.b = b;
        s.connected = b != nullptr;
        s.built = s.everBuilt = true;
        if (s.constraint) {
            float limit = std::min(j.breakForce, j.breakTorque);
            if (std::isfinite(limit))
                s.constraint->setBreakingImpulseThreshold(std::max(0.0f, limit) * Step());
            dynamics.addConstraint(s.constraint.get(), true);
            UpdateHinge(s);
        }
    }

    void UpdateHinge(JointState& s) {
        if (s.joint->kind() != Joint::Kind::Hinge || !s.constraint) return;
        auto& h = static_cast<HingeJoint&>(*s.joint);
        auto& c = static_cast<btHingeConstraint&>(*s.constraint);
        if (h.useLimits) {
            c.setLimit(glm::radians(h.limits.min), glm::radians(h.limits.max));
        } else {
            c.setLimit(1.0f, -1.0f);  // a lower bound above the upper one frees the hinge
        }
        c.enableAngularMotor(h.useMotor, glm::radians(h.motor.targetVelocity),
                             std::max(0.0f, h.motor.force) * Step());
    }

    void PushSpring(JointState& s) {
        auto& spring = static_cast<SpringJoint&>(*s.joint);
        btRigidBody& a = *s.a->body;
        btVector3 worldA = a.getWorldTransform() * s.pivotA;
        btVector3 worldB = s.b ? s.b->body->getWorldTransform() * s.pivotB : s.pivotB;
        btVector3 d = worldB - worldA;
        float dist = d.length();
        if (dist < 1e-6f) return;
        btVector3 dir = d / dist;
        float stretch = 0;
        if (dist > spring.maxDistance) stretch = dist - spring.maxDistance;
        if (dist < spring.minDistance) stretch = dist - spring.minDistance;
        if (stretch == 0) return;
        btVector3 relA = worldA - a.getCenterOfMassPosition();
        btVector3 velA = a.getVelocityInLocalPoint(relA);
        btVector3 velB(0, 0, 0), relB(0, 0, 0);
        if (s.b) {
            relB = worldB - s.b->body->getCenterOfMassPosition();
            velB = s.b->body->getVelocityInLocalPoint(relB);
        }
        float force = spring.spring * stretch + spring.damper * (velB - velA).dot(dir);
        if (std::fabs(force) > spring.breakForce) {
            Break(s);
            return;
        }
        a.applyForce(dir * force, relA);
        a.activate(true);
        if (s.b) {
            s.b->body->applyForce(-dir * force, relB);
            s.b->body->activate(true);
        }
    }

    void Break(JointState& s) {
        Unbuild(s);
        s.joint->_broken = true;
        world.Destroy(s.joint);
    }

    // ---- the step --------------------------------------------------------------------------------

    // Takes in what game code moved since the simulation last looked: placements, scales, layers.
    void SyncTransforms(bool includeLayers) {
        if (settings().matrixVersion() != appliedMatrix) {
            appliedMatrix = settings().matrixVersion();
            Refilter();
        }
        bool moved = world.transformVersion() != syncedTransforms;
        if (!moved && !includeLayers) return;
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderState& s = *colliders[i];
            Transform& t = s.collider->transform();
            if (includeLayers && s.collider->sceneObject().layer != s.layer) {
                s.layer = s.collider->sceneObject().layer;
                Refilter(s);
            }
            if (!moved) continue;
            if (t.lossyScale() != s.scale) {
                ColliderChanged(s);
                continue;
            }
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
                btVector3 lo = s.object->getBroadphaseHandle()->m_aabbMin,
                          hi = s.object->getBroadphaseHandle()->m_aabbMax;
                s.object->setWorldTransform(ColliderPose(s));
                dynamics.updateSingleAabb(s.object.get());
                lo.setMin(s.object->getBroadphaseHandle()->m_aabbMin);
                hi.setMax(s.object->getBroadphaseHandle()->m_aabbMax);
                WakeBodiesIn(lo, hi);
            }
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            BodyState& b = *bodies[i];
            if (includeLayers && b.rb->sceneObject().layer != b.layer) {
                b.layer = b.rb->sceneObject().layer;
                RebuildBody(b);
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

    // A static collider that moves does not push anything by itself: bodies asleep where it was or
    // now is wake up so the simulation deals with them.
    void WakeBodiesIn(const btVector3& lo, const btVector3& hi) {
        struct Waker final : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
                if (o->getUserIndex() == kBodyObject && !o->isActive()) o->activate(true);
                return true;
            }
        } waker;
        broadphase.aabbTest(lo, hi, waker);
    }

    void Refilter(ColliderState& s) {
        if (s.object) {
            dynamics.removeCollisionObject(s.object.get());
            dynamics.addCollisionObject(s.object.get());
        } else if (s.body) {
            RebuildBody(*s.body);
        }
    }

    void Refilter() {
        for (auto& c : colliders) {
            if (c->object) {
                dynamics.removeCollisionObject(c->object.get());
                dynamics.addCollisionObject(c->object.get());
            }
        }
        for (auto& b : bodies) RebuildBody(*b);
    }

    void PrepareStep() {
        if (settings().gravity != appliedGravity) {
            appliedGravity = settings().gravity;
            dynamics.setGravity(ToBt(appliedGravity));
            for (auto& b : bodies) ApplyGravity(*b);
        }
        SyncTransforms(true);
        float dt = Step();
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            b.moved = false;
            if (b.hasMove || b.hasTurn) {
                btTransform pose = b.body->getWorldTransform();
                if (b.hasMove) pose.setOrigin(ToBt(b.movePosition));
                if (b.hasTurn) pose.setRotation(ToBt(b.moveRotation));
                b.hasMove = b.hasTurn = false;
                b.moved = true;
                PlaceBody(b, pose, !b.kinematic);
            }
            if (b.kinematic) continue;
            b.stepVelocity = FromBt(b.body->getLinearVelocity());
            float drag = b.rb->drag(), angularDrag = b.rb->angularDrag();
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
            TryBuild(s);
            if (!s.built) continue;
            if (s.joint->kind() == Joint::Kind::Spring) {
                PushSpring(s);
            } else {
                UpdateHinge(s);
            }
        }
    }

    void FinishStep() {
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            bool write = b.kinematic ? b.moved : b.body->isActive();
            if (!write) continue;
            const btTransform& pose = b.body->getWorldTransform();
            Transform& t = b.rb->transform();
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            RememberBodyPlacement(b);
            for (ColliderState* s : b.triggers) UpdateRider(*s);
        }
        syncedTransforms = world.transformVersion();
        aabbsStale = true;
        for (size_t i = 0; i < joints.size(); ++i) {
            JointState& s = *joints[i];
            if (s.built && s.constraint && !s.constraint->isEnabled()) Break(s);
        }
    }

    void Simulate() {
        PrepareStep();
        dynamics.stepSimulation(Step(), 0, Step());
        FinishStep();
        Report();
    }

    // ---- contacts and callbacks --------------------------------------------------------------------

    std::vector<Pair> Touching() {
        std::vector<Pair> found;
        contactPool.clear();
        int n = dispatcher.getNumManifolds();
        for (int m = 0; m < n; ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            int points = manifold->getNumContacts();
            if (points == 0) continue;
            const btCollisionObject* o0 = manifold->getBody0();
            const btCollisionObject* o1 = manifold->getBody1();
            size_t first = found.size();  // pairs of this manifold start here
            for (int p = 0; p < points; ++p) {
                const btManifoldPoint& pt = manifold->getContactPoint(p);
                ColliderState* c0 = Resolve(o0, pt.m_index0);
                ColliderState* c1 = Resolve(o1, pt.m_index1);
                if (!c0 || !c1 || c0 == c1) continue;
                bool trigger = c0->trigger() || c1->trigger();
                if (pt.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
                bool swap = c1->id < c0->id;
                Pair pair{swap ? c1 : c0, swap ? c0 : c1, trigger};
                auto it = std::find_if(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                                       [&](const Pair& q) { return q.Same(pair); });
                if (it == found.end()) {
                    found.push_back(pair);
                    it = found.end() - 1;
                }
                if (trigger) continue;
                // Bullet's normal points from body 1 toward body 0; store it as seen from `a`.
                Vector3 normal = FromBt(pt.m_normalWorldOnB);
                if (swap) normal = -normal;
                // The points of one pair within one manifold are adjacent in the pool.
                if (it->count == 0) it->first = static_cast<uint32_t>(contactPool.size());
                if (it->first + it->count != contactPool.size()) continue;  // a second pair interleaved
                contactPool.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                       normal, pt.getDistance()});
                ++it->count;
            }
        }
        std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.Before(y); });
        // Compound children keep manifolds of their own: fold pairs met in more than one.
        std::vector<Pair> merged;
        merged.reserve(found.size());
        for (Pair& p : found) {
            if (!merged.empty() && merged.back().Same(p)) {
                Pair& m = merged.back();
                auto first = static_cast<uint32_t>(contactPool.size());
                for (uint32_t i = 0; i < m.count; ++i) contactPool.push_back(contactPool[m.first + i]);
                for (uint32_t i = 0; i < p.count; ++i) contactPool.push_back(contactPool[p.first + i]);
                m.first = first;
                m.count += p.count;
            } else {
                merged.push_back(p);
            }
        }
        return merged;
    }

    enum class Phase { Enter, Stay, Exit };

    void Report() {
        std::vector<Pair> now = Touching();
        struct Event {
            Phase phase;
            size_t index;  // into `now` (enter, stay) or `before` (exit)
        };
        std::vector<Pair> before = std::move(pairs);
        std::vector<Event> events;
        size_t i = 0, k = 0;
        while (i < now.size() || k < before.size()) {
            if (k == before.size() || (i < now.size() && now[i].Before(before[k]))) {
                events.push_back({Phase::Enter, i++});
            } else if (i == now.size() || before[k].Before(now[i])) {
                events.push_back({Phase::Exit, k++});
            } else {
                events.push_back({Phase::Stay, i++});
                ++k;
            }
        }
        pairs.clear();
        pairs.reserve(now.size());
        for (const Pair& p : now) pairs.push_back({p.a, p.b, p.trigger});
        ++delivering;
        for (const Event& e : events) {
            const Pair& p = e.phase == Phase::Exit ? before[e.index] : now[e.index];
            if (p.a->removed || p.b->removed) continue;
            Deliver(p, e.phase, *p.a, *p.b, false);
            if (p.a->removed || p.b->removed) continue;
            Deliver(p, e.phase, *p.b, *p.a, true);
        }
        if (--delivering == 0) {
            retiredColliders.clear();
            retiredBodies.clear();
        }
    }

    // Exits for every pair a collider that is leaving the simulation was part of; only the side that
    // stays is told.
    void DeliverExitsOf(ColliderState& gone) {
        std::vector<Pair> ending;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->a == &gone || it->b == &gone) {
                ending.push_back(*it);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
        if (ending.empty()) return;
        ++delivering;
        for (const Pair& p : ending) {
            ColliderState& other = p.a == &gone ? *p.b : *p.a;
            if (other.removed) continue;
            Deliver(p, Phase::Exit, other, gone, p.a == &gone);
        }
        if (--delivering == 0) {
            retiredColliders.clear();
            retiredBodies.clear();
        }
    }

    // A kinematic body's speed is what its moves gave it in the step.
    static Vector3 VelocityOf(const ColliderState& s) {
        if (!s.body) return Vector3(0.0f);
        return s.body->kinematic ? FromBt(s.body->body->getLinearVelocity()) : s.body->stepVelocity;
    }

    static bool Hears(const Component& c, bool trigger) {
        return trigger ? c.receivesTriggers() : c.receivesCollisions();
    }

    static bool Listens(const SceneObject* o, bool trigger) {
        if (!o) return false;
        for (const auto& c : o->components()) {
            if (Hears(*c, trigger)) return true;
        }
        return false;
    }

    // Tells the objects of `self` about `other`.
    void Deliver(const Pair& p, Phase phase, ColliderState& self, ColliderState& other, bool flip) {
        SceneObject* targets[2] = {&self.collider->sceneObject(), nullptr};
        if (self.body && &self.body->rb->sceneObject() != targets[0])
            targets[1] = &self.body->rb->sceneObject();
        // Most pairs have no one to tell.
        if (!Listens(targets[0], p.trigger) && !Listens(targets[1], p.trigger)) return;
        Collider& otherCollider = *other.collider;
        Collision collision;
        if (!p.trigger) {
            collision.collider = &otherCollider;
            collision.rigidbody = other.body ? other.body->rb : nullptr;
            collision.sceneObject = &otherCollider.sceneObject();
            collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
            collision.contacts.reserve(p.count);
            for (uint32_t i = 0; i < p.count; ++i) {
                const RawContact& raw = contactPool[p.first + i];
                ContactPoint mine;
                mine.point = raw.point;
                mine.normal = flip ? -raw.normal : raw.normal;
                mine.separation = raw.separation;
                mine.thisCollider = self.collider;
                mine.otherCollider = &otherCollider;
                collision.contacts.push_back(std::move(mine));
            }
        }
        for (SceneObject* o : targets) {
            if (!o) continue;
            const auto& comps = o->components();
            for (size_t i = 0; i < comps.size(); ++i) {
                if (self.removed || other.removed) return;
                Component* c = comps[i].get();
                if (!c || !Hears(*c, p.trigger) || !c->alive() || !o->activeInHierarchy()) continue;
                if (p.trigger) {
                    if (phase == Phase::Enter) c->OnTriggerEnter(otherCollider);
                    if (phase == Phase::Stay) c->OnTriggerStay(otherCollider);
                    if (phase == Phase::Exit) c->OnTriggerExit(otherCollider);
                } else {
                    if (phase == Phase::Enter) c->OnCollisionEnter(collision);
                    if (phase == Phase::Stay) c->OnCollisionStay(collision);
                    if (phase == Phase::Exit) c->OnCollisionExit(collision);
                }
            }
        }
    }

    // ---- queries ---------------------------------------------------------------------------------

    struct QueryFilter {
        LayerMask mask;
        bool triggers;
        bool Accepts(const ColliderState* s) const {
            return s && !s->removed && mask.Contains(s->layer) && (triggers || !s->trigger());
        }
        // Whole objects that cannot hold anything acceptable are skipped before the narrow phase.
        bool MayAccept(const btCollisionObject* o) const {
            if (o->getUserIndex() == kColliderObject)
                return Accepts(static_cast<ColliderState*>(o->getUserPointer()));
            return o->getUserIndex() == kBodyObject;
        }
    };

    QueryFilter MakeFilter(LayerMask mask, QueryTriggerInteraction q) {
        bool triggers = q == QueryTriggerInteraction::Collide ||
                        (q == QueryTriggerInteraction::UseGlobal && settings().queriesHitTriggers);
        return {mask, triggers};
    }

    void PrepareQuery() {
        SyncTransforms(false);
        if (aabbsStale) {
            dynamics.updateAabbs();
            aabbsStale = false;
        }
    }

    struct Hit {
        ColliderState* collider;
        float fraction;
        Vector3 point;
        Vector3 normal;
    };

    struct RayCollector final : btCollisionWorld::RayResultCallback {
        QueryFilter filter;
        btVector3 from, to;
        std::vector<Hit> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.MayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* s = Resolve(r.m_collisionObject, child);
            if (!filter.Accepts(s)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back(
                {s, r.m_hitFraction, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(n.normalized())});
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep going: every hit is wanted
        }
    };

    struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
        QueryFilter filter;
        std::vector<Hit> hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.MayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* s = Resolve(r.m_hitCollisionObject, child);
            if (!filter.Accepts(s)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back({s, r.m_hitFraction, FromBt(r.m_hitPointLocal), FromBt(n.normalized())});
            return m_closestHitFraction;
        }
    };

    struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
        QueryFilter filter;
        const btCollisionObject* probe = nullptr;
        std::vector<ColliderState*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.MayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            if (cp.getDistance() > 0) return 0;
            const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe ? w1 : w0;
            // The shape that was hit carries its collider; a mesh's triangle sits one level below it.
            while (w && !w->getCollisionShape()->getUserPointer()) w = w->m_parent;
            if (!w) return 0;
            auto* s = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer());
            if (filter.Accepts(s) && std::find(found.begin(), found.end(), s) == found.end())
                found.push_back(s);
            return 0;
        }
    };

    static RaycastHit ToHit(const Hit& h, float length) {
        RaycastHit r;
        r.point = h.point;
        r.normal = h.normal;
        r.distance = h.fraction * length;
        r.collider = h.collider->collider;
        return r;
    }

    // One hit per collider (its nearest), nearest first, equal distances by creation order.
    static std::vector<RaycastHit> Sorted(std::vector<Hit>& hits, float length, bool nearestOnly) {
        std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
            if (x.fraction != y.fraction) return x.fraction < y.fraction;
            return x.collider->id < y.collider->id;
        });
        std::vector<RaycastHit> out;
        std::vector<ColliderState*> seen;
        for (const Hit& h : hits) {
            if (std::find(seen.begin(), seen.end(), h.collider) != seen.end()) continue;
            seen.push_back(h.collider);
            out.push_back(ToHit(h, length));
            if (nearestOnly) break;
        }
        return out;
    }

    std::vector<RaycastHit> Ray(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                QueryTriggerInteraction q, bool nearestOnly) {
        if (!(maxDistance > 0) || SqrMagnitude(ray.direction) < 1e-12f) return {};
        PrepareQuery();
        float length = std::min(maxDistance, kMaxQueryDistance);
        RayCollector cb;
        cb.filter = MakeFilter(mask, q);
        cb.from = ToBt(ray.origin);
        cb.to = ToBt(ray.origin + Normalized(ray.direction) * length);
        dynamics.rayTest(cb.from, cb.to, cb);
        return Sorted(cb.hits, length, nearestOnly);
    }

    std::vector<RaycastHit> Sweep(const btConvexShape& shape, const btTransform& start,
                                  const Vector3& direction, float maxDistance, LayerMask mask,
                                  QueryTriggerInteraction q, bool nearestOnly) {
        if (!(maxDistance > 0) || SqrMagnitude(direction) < 1e-12f) return {};
        PrepareQuery();
        float length = std::min(maxDistance, kMaxQueryDistance);
        btTransform end = start;
        end.setOrigin(start.getOrigin() + ToBt(Normalized(direction) * length));
        SweepCollector cb;
        cb.filter = MakeFilter(mask, q);
        dynamics.convexSweepTest(&shape, start, end, cb);
        // What the shape starts inside is not a hit of the sweep.
        std::vector<ColliderState*> inside = Overlap(shape, start, cb.filter);
        std::erase_if(cb.hits, [&](const Hit& h) {
            return std::find(inside.begin(), inside.end(), h.collider) != inside.end();
        });
        return Sorted(cb.hits, length, nearestOnly);
    }

    std::vector<ColliderState*> Overlap(const btCollisionShape& shape, const btTransform& pose,
                                        const QueryFilter& filter) {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe.setWorldTransform(pose);
        OverlapCollector cb;
        cb.filter = filter;
        cb.probe = &probe;
        dynamics.contactTest(&probe, cb);
        return cb.found;
    }

    std::vector<Ref<Collider>> OverlapSorted(const btCollisionShape& shape, const btTransform& pose,
                                             const Vector3& center, LayerMask mask,
                                             QueryTriggerInteraction q) {
        PrepareQuery();
        std::vector<ColliderState*> found = Overlap(shape, pose, MakeFilter(mask, q));
        std::vector<std::pair<float, ColliderState*>> keyed;
        keyed.reserve(found.size());
        for (ColliderState* s : found) keyed.push_back({s->collider->bounds().SqrDistance(center), s});
        std::sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) {
            if (x.first != y.first) return x.first < y.first;
            return x.second->id < y.second->id;
        });
        std::vector<Ref<Collider>> out;
        out.reserve(keyed.size());
        for (auto& [d, s] : keyed) out.emplace_back(s->collider);
        return out;
    }

    // A capsule from cap centre p0 to cap centre p1, as a Bullet shape along Y and its placement.
    static std::pair<btCapsuleShape, btTransform> Capsule(const Vector3& p0, const Vector3& p1,
                                                          float radius) {
        Vector3 along = p1 - p0;
        float length = Magnitude(along);
        Quaternion turn = length > 1e-6f ? Quat::FromToRotation(Vec::up, along / length) : Quat::Identity();
        return {btCapsuleShape(std::max(radius, 1e-4f), length), Pose((p0 + p1) * 0.5f, turn)};
    }
};

// ---- PhysicsWorld ---------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : _impl(std::make_unique<Impl>(world, *this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysicsStep() { _impl->Simulate(); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(_impl->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(_impl->bodies.size()); }
int PhysicsWorld::jointCount() const {
    return static_cast<int>(
        std::count_if(_impl->joints.begin(), _impl->joints.end(), [](auto& j) { return j->built; }));
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    auto hits = _impl->Ray(ray, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
    return _impl->Ray(ray, maxDistance, mask, triggers, false);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    auto hits =
        _impl->Sweep(sphere, Pose(origin, Quat::Identity()), direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    LayerMask mask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return _impl->Sweep(sphere, Pose(origin, Quat::Identity()), direction, maxDistance, mask, triggers,
                        false);
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    auto [shape, pose] = Impl::Capsule(point1, point2, radius);
    auto hits = _impl->Sweep(shape, pose, direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::CapsuleCastAll(const Vector3& point1, const Vector3& point2,
                                                     float radius, const Vector3& direction,
                                                     float maxDistance, LayerMask mask,
                                                     QueryTriggerInteraction triggers) {
    auto [shape, pose] = Impl::Capsule(point1, point2, radius);
    return _impl->Sweep(shape, pose, direction, maxDistance, mask, triggers, false);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                       QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return _impl->OverlapSorted(sphere, Pose(center, Quat::Identity()), center, mask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                    const Quaternion& orientation, LayerMask mask,
                                                    QueryTriggerInteraction triggers) {
    Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBt(half));
    box.setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return _impl->OverlapSorted(box, Pose(center, orientation), center, mask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                        float radius, LayerMask mask,
                                                        QueryTriggerInteraction triggers) {
    auto [shape, pose] = Impl::Capsule(point0, point1, radius);
    return _impl->OverlapSorted(shape, pose, (point0 + point1) * 0.5f, mask, triggers);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    _impl->PrepareQuery();
    btSphereShape sphere(std::max(radius, 1e-4f));
    return !_impl->Overlap(sphere, Pose(center, Quat::Identity()), _impl->MakeFilter(mask, triggers)).empty();
}

// ---- Collider: the parts that talk to the simulation ------------------------------------------------

void Collider::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterCollider(*this); }

void Collider::OnDisable() {
    if (_physics) _physics->_impl->UnregisterCollider(*this);
}

void Collider::ShapeChanged() {
    if (_physics && _state) _physics->_impl->ColliderChanged(*_state);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    if (_physics && _state) {
        // The pairs it is part of end as one kind and begin again as the other at the next step.
        ColliderState& s = *_state;
        BodyState* body = s.body;
        _physics->_impl->Detach(s);
        _isTrigger = trigger;
        _physics->_impl->Attach(s, body);
    } else {
        _isTrigger = trigger;
    }
}

Rigidbody* Collider::attachedRigidbody() const { return _state && _state->body ? _state->body->rb : nullptr; }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!_physics || !_state || !_state->shape || !(maxDistance > 0)) return false;
    PhysicsWorld::Impl& impl = *_physics->_impl;
    impl.PrepareQuery();
    ColliderState& s = *_state;
    btCollisionObject* object = s.object.get();
    btTransform pose;
    if (object) {
        pose = object->getWorldTransform();
    } else {
        object = s.body->body.get();
        pose = object->getWorldTransform() * s.localToBody;
    }
    float length = std::min(maxDistance, kMaxQueryDistance);
    PhysicsWorld::Impl::RayCollector cb;
    cb.filter = {LayerMask::Everything(), true};
    cb.from = ToBt(ray.origin);
    cb.to = ToBt(ray.origin + Normalized(ray.direction) * length);
    btTransform from(btQuaternion::getIdentity(), cb.from), to(btQuaternion::getIdentity(), cb.to);
    btCollisionWorld::rayTestSingle(from, to, object, s.shape.get(), pose, cb);
    for (auto& h : cb.hits) h.collider = &s;  // the shape alone was tested
    auto hits = PhysicsWorld::Impl::Sorted(cb.hits, length, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// ---- Rigidbody: the parts that talk to the simulation -----------------------------------------------

void Rigidbody::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterBody(*this); }

void Rigidbody::OnDisable() {
    if (_physics) _physics->_impl->UnregisterBody(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!(mass > 0)) {
        Log::Warning("Rigidbody on '" + sceneObject().name + "': mass must be above zero (got " +
                     std::to_string(mass) + ")");
        return;
    }
    _mass = mass;
    if (_state) _physics->_impl->ApplyMass(*_state);
}

void Rigidbody::SetUseGravity(bool on) {
    _useGravity = on;
    if (_state) {
        _physics->_impl->ApplyGravity(*_state);
        _state->body->activate(true);
    }
}

void Rigidbody::SetKinematic(bool on) {
    if (on == _isKinematic) return;
    _isKinematic = on;
    if (_state) {
        // Whatever the transform says now is where the body continues from.
        auto& impl = *_physics->_impl;
        impl.RememberBodyPlacement(*_state);
        impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
        impl.RebuildBody(*_state);
    }
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    _constraints = constraints;
    if (_state) {
        _physics->_impl->ApplyConstraints(*_state);
        btRigidBody& b = *_state->body;
        b.setLinearVelocity(b.getLinearVelocity() * b.getLinearFactor());
        b.setAngularVelocity(b.getAngularVelocity() * b.getAngularFactor());
    }
}

Vector3 Rigidbody::velocity() const { return _state ? FromBt(_state->body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!_state) {
        _velocity = v;
        return;
    }
    if (_isKinematic) return;
    _state->body->setLinearVelocity(ToBt(v) * _state->body->getLinearFactor());
    _state->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _state ? FromBt(_state->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!_state) {
        _angularVelocity = w;
        return;
    }
    if (_isKinematic) return;
    _state->body->setAngularVelocity(ToBt(w) * _state->body->getAngularFactor());
    _state->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return _state ? FromBt(_state->body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return _state ? FromBt(_state->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
    transform().SetPosition(p);
    if (!_state) return;
    auto& impl = *_physics->_impl;
    impl.RememberBodyPlacement(*_state);
    impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
}

void Rigidbody::SetRotation(const Quaternion& q) {
    transform().SetRotation(q);
    if (!_state) return;
    auto& impl = *_physics->_impl;
    impl.RememberBodyPlacement(*_state);
    impl.PlaceBody(*_state, Pose(_state->position, _state->rotation), true);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!_state) {
        transform().SetPosition(p);
        return;
    }
    _state->hasMove = true;
    _state->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!_state) {
        transform().SetRotation(q);
        return;
    }
    _state->hasTurn = true;
    _state->moveRotation = glm::normalize(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            b.applyCentralForce(ToBt(force * _mass));
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b.applyForce(ToBt(force), rel);
            break;
        case ForceMode::Acceleration:
            b.applyForce(ToBt(force * _mass), rel);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(ToBt(force), rel);
            break;
        case ForceMode::VelocityChange:
            b.applyImpulse(ToBt(force * _mass), rel);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_state || _isKinematic) return;
    Vector3 center = FromBt(_state->body->getCenterOfMassPosition());
    float distance = Distance(center, position);
    if (radius > 0 && distance > radius) return;
    float strength = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = Normalized(center - (position - Vector3(0, upwardsModifier, 0)));
    if (SqrMagnitude(direction) == 0) direction = Vec::up;
    AddForce(direction * (force * strength), mode);
}

bool Rigidbody::IsSleeping() const { return _state && _state->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
    if (!_state || _isKinematic) return;
    btRigidBody& b = *_state->body;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_state && !_isKinematic) _state->body->activate(true);
}

// ---- joints: the parts that talk to the simulation --------------------------------------------------

void Joint::OnEnable() { world().system<PhysicsWorld>()._impl->RegisterJoint(*this); }

void Joint::OnDisable() {
    if (_physics) _physics->_impl->UnregisterJoint(*this);
}

float HingeJoint::angle() const {
    if (!_state || !_state->built || !_state->constraint) return 0;
    return glm::degrees(static_cast<btHingeConstraint&>(*_state->constraint).getHingeAngle());
}

float HingeJoint::velocity() const {
    if (!_state || !_state->built) return 0;
    btVector3 axis = _state->a->body->getWorldTransform().getBasis() *
                     static_cast<btHingeConstraint&>(*_state->constraint).getAFrame().getBasis().getColumn(2);
    btVector3 w = _state->a->body->getAngularVelocity();
    if (_state->b) w -= _state->b->body->getAngularVelocity();
    return glm::degrees(w.dot(axis));
}

}  // namespace engine
