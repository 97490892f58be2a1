#pragma once
// Private to engine/physics: the simulation behind PhysicsWorld, and the mirror it keeps of every
// registered collider, body and joint. Only the physics folder's .cpp files include it; Bullet's
// headers stay behind it. Each concern's methods live in a file of its own (physics_shapes.cpp,
// physics_colliders.cpp, physics_bodies.cpp, physics_joints.cpp, physics_step.cpp,
// physics_contacts.cpp, physics_queries.cpp); the components' parts that read or write the
// simulation live in the components' own files.
#include <btBulletDynamicsCommon.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/layer_mask.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class Component;
class SceneObject;
class Transform;

// Queries with no distance limit still need an end point.
inline constexpr float kMaxQueryDistance = 1.0e6f;
// How far apart two solid colliders may be and still count as touching (the solver leaves resting
// bodies hovering within this of each other).
inline constexpr float kTouchDistance = 0.01f;
inline constexpr float kDefaultMargin = 0.04f;
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;
// The stand-in object an overlap query tests against the world: like a trigger, it asks only
// whether it meets each collider, never how deep.
inline constexpr int kOverlapProbe = 3;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

inline bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

inline float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

namespace detail {

struct BodyState;

// Room for the simple shapes (boxes, spheres, capsules) inside the collider's state.
inline constexpr size_t kShapeRoom =
    std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape), sizeof(btCapsuleShapeX),
              sizeof(btCapsuleShapeZ)});

// Room handed back to a pool (or a shape taken apart in its state) is marked unusable under the
// address sanitizer, so that a reference kept to it is caught as it would be in memory freed.
inline void MarkUnusable([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_poison_memory_region(at, bytes);
#endif
}
inline void MarkUsable([[maybe_unused]] void* at, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    __asan_unpoison_memory_region(at, bytes);
#endif
}

// A shape made in a collider state's `shapeRoom` is only taken apart there; a mesh's is freed.
struct ShapeFree {
    bool inPlace = false;
    void operator()(btCollisionShape* shape) const {
        if (inPlace) {
            shape->~btCollisionShape();
            MarkUnusable(shape, kShapeRoom);
        } else {
            delete shape;
        }
    }
};

struct ColliderState {
    Collider* collider = nullptr;
    SceneObject* sceneObject = nullptr;  // the collider's, which is its for good
    uint64_t id = 0;
    // The simulation reads a body's shape as often as the body itself: the simple ones are made
    // here, beside the rest of the state, rather than wherever the heap has room.
    alignas(16) unsigned char shapeRoom[kShapeRoom];
    std::unique_ptr<btCollisionShape, ShapeFree> shape;  // after its room, so it goes first
    std::vector<float> meshVertices;                     // owned copies: Bullet's mesh view points into these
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
    bool isTrigger = false;  // as the simulation has it: taken each time it is attached

    bool trigger() const { return isTrigger; }
};

// A Bullet body made inside the state that keeps it, so the two sit side by side in memory.
class InlineBody {
public:
    InlineBody() = default;
    InlineBody(const InlineBody&) = delete;
    InlineBody& operator=(const InlineBody&) = delete;
    ~InlineBody() { Reset(); }
    void Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
        Reset();
        _made = new (_storage) btRigidBody(info);
    }
    void Reset() {
        if (_made) _made->~btRigidBody();
        _made = nullptr;
    }
    btRigidBody* get() const { return _made; }
    btRigidBody* operator->() const { return _made; }
    btRigidBody& operator*() const { return *_made; }
    explicit operator bool() const { return _made != nullptr; }

private:
    alignas(16) unsigned char _storage[sizeof(btRigidBody)];
    btRigidBody* _made = nullptr;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    SceneObject* sceneObject = nullptr;  // the body's
    Transform* transform = nullptr;      // its object's, which is its for good
    // The body's drags, as the component has them: read every step for every body.
    float drag = 0, angularDrag = 0;
    uint64_t id = 0;
    InlineBody body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderState*> solids;    // child i of the compound, in creation order
    bool solidsElsewhere = false;          // some of them are on other objects than the body's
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

// The collider and body states, made in blocks in the order they come. The simulation walks them in
// that order every step; made one by one they would lie wherever the heap had room, which after a
// level is torn down is far apart and backwards, and each step would pay for it. A freed state's
// room is used again for the next one.
template <class T>
class StatePool {
public:
    struct Free {
        StatePool* pool = nullptr;
        void operator()(T* t) const { pool->Release(t); }
    };
    using Owned = std::unique_ptr<T, Free>;

    StatePool() = default;
    StatePool(const StatePool&) = delete;
    StatePool& operator=(const StatePool&) = delete;

    Owned Make() {
        if (_free.empty()) Grow();
        Slot* slot = _free.back();
        _free.pop_back();
        MarkUsable(slot, sizeof(Slot));
        return Owned(new (slot->bytes) T(), Free{this});
    }

private:
    struct alignas(alignof(T)) Slot {
        unsigned char bytes[sizeof(T)];
    };
    static constexpr size_t kBlock = 256;

    void Grow() {
        _blocks.push_back(std::make_unique<Slot[]>(kBlock));
        Slot* block = _blocks.back().get();
        // Handed out from the block's start on.
        for (size_t i = kBlock; i-- > 0;) _free.push_back(&block[i]);
        MarkUnusable(block, kBlock * sizeof(Slot));
    }
    void Release(T* t) {
        t->~T();
        MarkUnusable(t, sizeof(Slot));
        _free.push_back(reinterpret_cast<Slot*>(t));
    }

    std::vector<std::unique_ptr<Slot[]>> _blocks;
    std::vector<Slot*> _free;
};

// A trigger only asks whether two shapes meet now; the full narrow phase would find the depth and
// points of every overlap, and a small body deep inside a large volume (a figure standing in a
// pick-up's box) sends it down the slow path of the penetration solver on every step. For a trigger
// between two convex shapes the dispatcher hands out a test that stops at "they meet"; so it does for
// an overlap query's probe (a plate asking what stands on it) against each convex collider.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1, btPersistentManifold* shared,
                                        ebtDispatcherQueryType type) override;
};

}  // namespace detail

using detail::BodyState;
using detail::ColliderState;
using detail::JointState;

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
        // Their ids, kept with the pair: ordering thousands of pairs then reads no collider.
        uint64_t aId, bId;
        bool trigger;
        bool heard = true;              // anything on either side may hear of it
        uint32_t first = 0, count = 0;  // its points in `contactPool` (heard collisions only)
        Pair(ColliderState* x, ColliderState* y, bool isTrigger, bool isHeard = true)
            : a(x), b(y), aId(x->id), bId(y->id), trigger(isTrigger), heard(isHeard) {}
        bool Before(const Pair& o) const {
            if (aId != o.aId) return aId < o.aId;
            if (bId != o.bId) return bId < o.bId;
            return trigger < o.trigger;
        }
        bool Same(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };

    struct ObjectInfo {
        BodyState* body = nullptr;
        bool trigger = false;
        int layer = 0;
    };

    enum class Phase { Enter, Stay, Exit };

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

    struct Hit {
        ColliderState* collider;
        float fraction;
        Vector3 point;
        Vector3 normal;
    };

    // A Bullet result callback that skips, before the narrow phase, objects holding nothing the
    // query's filter accepts.
    template <class Callback>
    struct Filtered : Callback {
        QueryFilter filter;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.MayAccept(static_cast<btCollisionObject*>(proxy->m_clientObject));
        }
    };

    // Every accepted hit of a ray or a sweep, with its collider, fraction, point and world normal.
    template <class Callback>
    struct HitCollector : Filtered<Callback> {
        std::vector<Hit> hits;

    protected:
        // Notes the hit unless the filter turns its collider down; true when it was noted.
        bool Add(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* shapeInfo,
                 btScalar fraction, const btVector3& point, const btVector3& normal,
                 bool normalInWorldSpace) {
            int child = shapeInfo ? shapeInfo->m_triangleIndex : -1;
            ColliderState* s = Resolve(object, child);
            if (!this->filter.Accepts(s)) return false;
            btVector3 n = normalInWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
            hits.push_back({s, fraction, FromBt(point), FromBt(n.normalized())});
            return true;
        }
    };

    // Both keep going after a hit: every hit is wanted.
    struct RayCollector final : HitCollector<btCollisionWorld::RayResultCallback> {
        btVector3 from, to;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            if (Add(r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction, from.lerp(to, r.m_hitFraction),
                    r.m_hitNormalLocal, normalInWorldSpace)) {
                m_collisionObject = r.m_collisionObject;
            }
            return m_closestHitFraction;
        }
    };
    struct SweepCollector final : HitCollector<btCollisionWorld::ConvexResultCallback> {
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            Add(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction, r.m_hitPointLocal,
                r.m_hitNormalLocal, normalInWorldSpace);
            return m_closestHitFraction;
        }
    };
    struct OverlapCollector;

    World& world;
    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    detail::TriggerDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    // Before the states, which give their room back to them.
    detail::StatePool<ColliderState> colliderPool;
    detail::StatePool<BodyState> bodyPool;
    std::vector<detail::StatePool<ColliderState>::Owned> colliders;  // registration order
    std::vector<detail::StatePool<BodyState>::Owned> bodies;
    std::vector<std::unique_ptr<JointState>> joints;
    // Touching after the last step, sorted.
    std::vector<Pair> pairs;
    std::vector<RawContact> contactPool;  // the points of the last step's pairs
    // Storage kept from step to step, so a step allocates nothing once the scene has settled: the
    // pairs as the manifolds give them, their sorted order (and the last step's, with the pairs it
    // was for, used again while the manifolds come in the same order), the merged pairs, the pairs
    // before the step and the events.
    std::vector<Pair> met, lastMet;
    struct MetKey {
        uint64_t a, b;  // the ids, so sorting reads no collider
        uint32_t trigger, index;
    };
    std::vector<MetKey> metOrder;
    std::vector<Pair> touchingBuffer, beforeBuffer;
    struct Event {
        Phase phase;
        size_t index;  // into the pairs touching now (enter, stay) or before (exit)
    };
    std::vector<Event> eventBuffer;
    // The room a delivered collision's contacts are listed in, kept between deliveries.
    std::vector<ContactPoint> contactsBuffer;
    // Freed once callbacks are over: a callback may switch off a collider whose state is still listed.
    std::vector<detail::StatePool<ColliderState>::Owned> retiredColliders;
    std::vector<detail::StatePool<BodyState>::Owned> retiredBodies;
    int delivering = 0;

    Vector3 appliedGravity{0.0f, -9.81f, 0.0f};
    uint32_t appliedMatrix = 0;
    uint64_t syncedTransforms = ~0ull;
    bool aabbsStale = false;

    Impl(World& w, PhysicsWorld& o);
    ~Impl();

    PhysicsSettings& settings() { return owner.settings; }
    float Step() const { return world.time().fixedDeltaTime; }

    // ---- who is who (physics_contacts.cpp) ------------------------------------------------------

    static ObjectInfo Describe(const btCollisionObject* o);
    bool PairAllowed(const btCollisionObject* a, const btCollisionObject* b);
    // The collider behind a collision object (and a compound child index, where it has one).
    static ColliderState* Resolve(const btCollisionObject* o, int child);

    // ---- shapes (physics_shapes.cpp) ------------------------------------------------------------

    static btTransform ColliderPose(const ColliderState& s);
    void BuildShape(ColliderState& s);

    // ---- colliders (physics_colliders.cpp) ------------------------------------------------------

    BodyState* NearestBody(const Collider& c);
    void RegisterCollider(Collider& c);
    void UnregisterCollider(Collider& c);
    void AddOwnObject(ColliderState& s);
    void RemoveOwnObject(ColliderState& s);
    void RememberPlacement(ColliderState& s);
    // Where the collider sits in its body's frame, as their transforms have it now.
    static btTransform LocalToBody(const ColliderState& s, const BodyState& b);
    static bool Near(const btTransform& a, const btTransform& b);
    void Attach(ColliderState& s, BodyState* body);
    void Detach(ColliderState& s);
    void Reattach(ColliderState& s, BodyState* body);
    // A shape setting, the trigger flag or the scale changed.
    void ColliderChanged(ColliderState& s);

    // ---- bodies (physics_bodies.cpp) ------------------------------------------------------------

    void RememberBodyPlacement(BodyState& b);
    btVector3 LinearFactor(const Rigidbody& rb) const;
    btVector3 AngularFactor(const Rigidbody& rb) const;
    void ApplyGravity(BodyState& b);
    void ApplyMass(BodyState& b);
    void ApplyConstraints(BodyState& b);
    void RegisterBody(Rigidbody& rb);
    void UnregisterBody(Rigidbody& rb);
    // Puts the body back together after its colliders or its kind changed.
    void RebuildBody(BodyState& b);
    void UpdateRider(ColliderState& s);
    void PlaceBody(BodyState& b, const btTransform& pose, bool teleport);

    // ---- joints (physics_joints.cpp) ------------------------------------------------------------

    void RegisterJoint(Joint& j);
    void UnregisterJoint(Joint& j);
    void Unbuild(JointState& s);
    static btMatrix3x3 BasisWithZ(const btVector3& z);
    void TryBuild(JointState& s);
    void UpdateHinge(JointState& s);
    void PushSpring(JointState& s);
    void Break(JointState& s);

    // ---- the step and transform sync (physics_step.cpp) -----------------------------------------

    // Takes in what game code moved since the simulation last looked: placements, scales, layers.
    void SyncTransforms(bool includeLayers);
    // A static collider that moves does not push anything by itself: bodies asleep where it was or
    // now is wake up so the simulation deals with them.
    void WakeBodiesIn(const btVector3& lo, const btVector3& hi);
    void Refilter(ColliderState& s);
    void Refilter();
    void PrepareStep();
    void FinishStep();
    void Simulate();

    // ---- contacts and callbacks (physics_contacts.cpp) ------------------------------------------

    // Before a step: the points of trigger pairs the step will look at again are dropped, so that
    // only what the step finds counts.
    void ForgetTriggerPoints();
    // The pairs touching after the step, sorted, into `out`; their points into `contactPool`.
    void Touching(std::vector<Pair>& out);
    // The pairs of one manifold into `met`: worked out once for the manifold unless a side is a
    // body of several colliders, whose points may each belong to another of them.
    void MeetingsOf(const btPersistentManifold& manifold);
    static bool HasChildren(const btCollisionObject* o);
    void Report();
    // Exits for every pair a collider that is leaving the simulation was part of; only the side that
    // stays is told.
    void DeliverExitsOf(ColliderState& gone);
    // A kinematic body's speed is what its moves gave it in the step.
    static Vector3 VelocityOf(const ColliderState& s);
    static bool Hears(const Component& c, bool trigger);
    static bool Listens(const SceneObject* o, bool trigger);
    // Whether anything on the objects of either collider (or of their bodies) may hear of their
    // meeting.
    static bool Heard(const ColliderState& a, const ColliderState& b, bool trigger);
    // What a collision object's second user index holds, noted at the start of each step: whether it
    // is a trigger and what the objects of its colliders may hear of, so that pairs no one hears of
    // are passed over without reading their colliders. An object made since holds kUnnoted.
    static constexpr int kUnnoted = -1, kTriggerObject = 1, kHearsCollisions = 2, kHearsTriggers = 4;
    static int HookBits(const SceneObject* o);
    static void NoteHearing(ColliderState& s);
    static void NoteHearing(BodyState& b);
    // Tells the objects of `self` about `other`.
    void Deliver(const Pair& p, Phase phase, ColliderState& self, ColliderState& other, bool flip);

    // ---- queries (physics_queries.cpp) ----------------------------------------------------------

    QueryFilter MakeFilter(LayerMask mask, QueryTriggerInteraction q);
    void PrepareQuery();
    static RaycastHit ToHit(const Hit& h, float length);
    // One hit per collider (its nearest), nearest first, equal distances by creation order.
    static std::vector<RaycastHit> Sorted(std::vector<Hit>& hits, float length, bool nearestOnly);
    std::vector<RaycastHit> Ray(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                QueryTriggerInteraction q, bool nearestOnly);
    // Casts `ray` into `cb` (false, casting nothing, for a ray of no length or direction); `length`
    // is how far it reached.
    bool CastRay(const engine::Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction q,
                 RayCollector& cb, float& length);
    // The nearest hit alone, found without a list: figures cast rays every frame.
    bool NearestRay(const engine::Ray& ray, float maxDistance, LayerMask mask, QueryTriggerInteraction q,
                    RaycastHit& out);
    std::vector<Hit> rayHits;  // the room a ray collects its hits in, kept between rays
    std::vector<RaycastHit> Sweep(const btConvexShape& shape, const btTransform& start,
                                  const Vector3& direction, float maxDistance, LayerMask mask,
                                  QueryTriggerInteraction q, bool nearestOnly);
    std::vector<ColliderState*> Overlap(const btCollisionShape& shape, const btTransform& pose,
                                        const QueryFilter& filter);
    std::vector<Ref<Collider>> OverlapSorted(const btCollisionShape& shape, const btTransform& pose,
                                             const Vector3& center, LayerMask mask,
                                             QueryTriggerInteraction q);
    // A capsule from cap centre p0 to cap centre p1, as a Bullet shape along Y and its placement.
    static std::pair<btCapsuleShape, btTransform> Capsule(const Vector3& p0, const Vector3& p1, float radius);
};

}  // namespace engine
