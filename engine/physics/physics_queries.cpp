/*
 * Answers ray, sweep and overlap questions in three steps: bring the simulation's poses and
 * bounding boxes up to date, let Bullet gather hits that pass a layer and trigger filter, then
 * order them and reduce them to one per collider. Rays go through CastRay and RayWalk, while
 * sweeps and overlaps use Bullet's own tests with a temporary shape. Overlap does not prepare
 * anything itself, so whoever calls it must have run PrepareQuery first. Ray and NearestRay borrow
 * the shared rayHits buffer and hand it back before returning.
 */
#include "engine/physics/physics_world_impl.hpp"

// Rays, sweeps and overlaps against the colliders where the simulation has them.
#include "engine/physics/collider.hpp"

namespace engine {

struct PhysicsWorld::Impl::OverlapCollector final : Filtered<btCollisionWorld::ContactResultCallback> {
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderState*> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet also reports points that are close but still apart; only touching or penetrating
        // ones count.
        if (cp.getDistance() > 0) return 0;
        // The probe can arrive on either side of the pair, so the other side is the one that was
        // hit.
        const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe ? w1 : w0;
        // The shape that was hit carries its collider; a mesh's triangle sits one level below it.
        while (w && !w->getCollisionShape()->getUserPointer()) w = w->m_parent;
        if (!w) return 0;
        auto* s = static_cast<ColliderState*>(w->getCollisionShape()->getUserPointer());
        // One collider can give several contact points, and must be listed only once.
        if (filter.Accepts(s) && std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
        return 0;
    }
};

PhysicsWorld::Impl::QueryFilter PhysicsWorld::Impl::MakeFilter(LayerMask mask, QueryTriggerInteraction q) {
    // An explicit Collide wins over the setting, which is consulted for UseGlobal alone; any other
    // value leaves triggers out.
    bool triggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && settings().queriesHitTriggers);
    return {mask, triggers};
}

void PhysicsWorld::Impl::PrepareQuery() {
    // Runs before the stale check, so that the boxes are computed from the synced poses.
    SyncTransforms(false);
    if (aabbsStale) {
        dynamics.updateAabbs();
        aabbsStale = false;
    }
}

RaycastHit PhysicsWorld::Impl::ToHit(const Hit& h, float length) {
    RaycastHit r;
    r.point = h.point;
    r.normal = h.normal;
    // Fractions run from 0 to 1 along the cast, so 0.25 of a cast of length 40 is a distance of
    // 10.
    r.distance = h.fraction * length;
    r.collider = h.collider->collider;
    return r;
}

namespace {
// Hits in the order queries report them: nearest first, ties by collider.
bool Nearer(const PhysicsWorld::Impl::Hit& x, const PhysicsWorld::Impl::Hit& y) {
    // Exact comparison keeps this a strict ordering, and the id makes equal fractions come out the
    // same way whatever order the broadphase visited them in.
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.collider->id < y.collider->id;
}
}  // namespace

// Reorders and overwrites the caller's `hits`. Since they are sorted first, the hit kept for a
// collider is its nearest: A 0.2, B 0.3, A 0.5 becomes A 0.2, B 0.3.
std::vector<RaycastHit> PhysicsWorld::Impl::Sorted(std::vector<Hit>& hits, float length, bool nearestOnly) {
    std::sort(hits.begin(), hits.end(), Nearer);
    // The colliders already taken are the front of `hits` itself, so no list of them is made.
    size_t kept = 0;
    for (size_t i = 0; i < hits.size() && !(nearestOnly && kept == 1); ++i) {
        const auto taken = hits.begin() + static_cast<std::ptrdiff_t>(kept);
        if (std::find_if(hits.begin(), taken, [&](const Hit& h) { return h.collider == hits[i].collider; }) !=
            taken)
            continue;
        // kept never exceeds i, so this cannot overwrite a hit that is still to be read.
        hits[kept++] = hits[i];
    }
    std::vector<RaycastHit> out;
    out.reserve(kept);
    for (size_t i = 0; i < kept; ++i) out.push_back(ToHit(hits[i], length));
    return out;
}

namespace {

// A ray against a box, worked out face by face: the general convex cast gets there by iterating, and
// rays against boxes are most of what the game casts. As with that cast, a ray that starts inside
// the box or on its surface does not hit it, and neither does one that ends before it.
bool RayAgainstBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& normal) {
    // Bullet stores a box shrunk by its margin; this gives back the full size.
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform toLocal = pose.inverse();
    const btVector3 start = toLocal * from;
    // Left unnormalized, so the values worked out below are fractions of the whole ray and compare
    // directly with 0 and 1.
    const btVector3 along = toLocal * to - start;
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces cannot be divided by its zero component. It misses if
        // it runs outside them, and otherwise this axis sets no bound.
        if (along[i] == 0) {
            if (start[i] < -half[i] || start[i] > half[i]) return false;
            continue;
        }
        // With half 1, start -3 and along 4, near is 0.5 and far is 1, so the ray enters halfway
        // through the lower face and the normal points down the axis.
        btScalar near = (-half[i] - start[i]) / along[i], far = (half[i] - start[i]) / along[i];
        btScalar face = -1;  // going up the axis, the ray comes in through the lower face
        if (near > far) {
            std::swap(near, far);
            face = 1;
        }
        // The ray is inside the box only once it has passed the entry face of every axis, so the
        // latest entry decides the fraction and the normal, and the earliest exit ends it.
        if (near > enter) {
            enter = near;
            axis = i;
            side = face;
        }
        exit = std::min(exit, far);
    }
    // A start inside or on the surface gives enter <= 0, an end short of or just at the box gives
    // enter >= 1, and a ray passing beside it leaves one pair of faces before entering another.
    // The negated comparisons also turn down NaN.
    if (axis < 0 || !(enter > 0) || !(enter < 1) || enter > exit) return false;
    fraction = enter;
    btVector3 n(0, 0, 0);
    n[axis] = side;
    // The normal was found in box space; only the rotation applies to a direction.
    normal = pose.getBasis() * n;
    return true;
}

// Walks the broadphase along the ray as Bullet's own ray test does, passing over what the filter
// turns down before any shape is looked at, and meeting plain boxes directly.
struct RayWalk final : btBroadphaseRayCallback {
    PhysicsWorld::Impl::RayCollector& cb;
    btTransform fromPose, toPose;

    explicit RayWalk(PhysicsWorld::Impl::RayCollector& collector) : cb(collector) {
        fromPose.setIdentity();
        fromPose.setOrigin(cb.from);
        toPose.setIdentity();
        toPose.setOrigin(cb.to);
        // Needs `from` and `to` to differ, which CastRay ensures by refusing zero directions and
        // distances.
        btVector3 dir = (cb.to - cb.from).normalized();
        for (int i = 0; i < 3; ++i) {
            // These inherited fields are what Bullet's tree walk reads to test the ray against
            // bounding boxes: a large number replaces the infinite inverse of a zero component,
            // and the signs choose the near corner.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // The length of the ray, so nodes beyond its end are skipped.
        m_lambda_max = dir.dot(cb.to - cb.from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // No hit can be nearer than fraction 0.
        if (cb.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Returning true passes over this object and lets the walk go on.
        if (!cb.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            // Compounds, meshes and the other shapes go through Bullet's general test, which
            // reports to the same collector.
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, object->getWorldTransform(), cb);
            return true;
        }
        btScalar fraction = 0;
        btVector3 normal;
        if (RayAgainstBox(*static_cast<const btBoxShape*>(shape), object->getWorldTransform(), cb.from, cb.to,
                          fraction, normal) &&
            fraction < cb.m_closestHitFraction) {
            // A plain box has no sub-shape to name, hence the null; the true says the normal is
            // already in world space.
            btCollisionWorld::LocalRayResult r(object, nullptr, normal, fraction);
            cb.addSingleResult(r, true);
        }
        return true;
    }
};

}  // namespace

bool PhysicsWorld::Impl::CastRay(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                 QueryTriggerInteraction q, RayCollector& cb, float& length) {
    // Written as a negation so that a NaN distance is refused too. The direction's limit is on the
    // squared length, so anything shorter than 1e-6 counts as no direction.
    if (!(maxDistance > 0) || SqrMagnitude(ray.direction) < 1e-12f) return false;
    PrepareQuery();
    // Handed back to the caller because hit fractions are relative to this capped length, not to
    // maxDistance.
    length = std::min(maxDistance, kMaxQueryDistance);
    cb.filter = MakeFilter(mask, q);
    cb.from = ToBt(ray.origin);
    cb.to = ToBt(ray.origin + Normalized(ray.direction) * length);
    RayWalk walk(cb);
    broadphase.rayTest(cb.from, cb.to, walk);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::Impl::Ray(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggerInteraction q, bool nearestOnly) {
    RayCollector cb;
    // Takes over the storage of earlier casts, so repeated rays need not allocate again. The swap
    // at the end returns it, including any growth, and has to happen on the refused path as well.
    cb.hits.swap(rayHits);
    cb.hits.clear();
    float length = 0;
    std::vector<RaycastHit> out;
    if (CastRay(ray, maxDistance, mask, q, cb, length)) out = Sorted(cb.hits, length, nearestOnly);
    rayHits.swap(cb.hits);
    return out;
}

bool PhysicsWorld::Impl::NearestRay(const engine::Ray& ray, float maxDistance, LayerMask mask,
                                    QueryTriggerInteraction q, RaycastHit& out) {
    RayCollector cb;
    cb.hits.swap(rayHits);
    cb.hits.clear();
    float length = 0;
    bool cast = CastRay(ray, maxDistance, mask, q, cb, length);
    // The first of the hits as Sorted orders them.
    auto nearest = std::min_element(cb.hits.begin(), cb.hits.end(), Nearer);
    bool found = cast && nearest != cb.hits.end();
    // On a miss `out` keeps whatever the caller had in it.
    if (found) out = ToHit(*nearest, length);
    rayHits.swap(cb.hits);
    return found;
}

std::vector<RaycastHit> PhysicsWorld::Impl::Sweep(const btConvexShape& shape, const btTransform& start,
                                                  const Vector3& direction, float maxDistance, LayerMask mask,
                                                  QueryTriggerInteraction q, bool nearestOnly) {
    if (!(maxDistance > 0) || SqrMagnitude(direction) < 1e-12f) return {};
    PrepareQuery();
    float length = std::min(maxDistance, kMaxQueryDistance);
    btTransform end = start;
    // Only the origin moves; the shape keeps its starting rotation throughout the sweep.
    end.setOrigin(start.getOrigin() + ToBt(Normalized(direction) * length));
    SweepCollector cb;
    cb.filter = MakeFilter(mask, q);
    dynamics.convexSweepTest(&shape, start, end, cb);
    // What the shape starts inside is not a hit of the sweep.
    std::vector<ColliderState*> inside = Overlap(shape, start, cb.filter);
    // Has to precede Sorted: with nearestOnly, a collider the shape started inside could otherwise
    // take the only place and hide a real hit behind it.
    std::erase_if(cb.hits, [&](const Hit& h) {
        return std::find(inside.begin(), inside.end(), h.collider) != inside.end();
    });
    return Sorted(cb.hits, length, nearestOnly);
}

std::vector<ColliderState*> PhysicsWorld::Impl::Overlap(const btCollisionShape& shape,
                                                        const btTransform& pose, const QueryFilter& filter) {
    // Exists for this one test and is never added to the simulation; contactTest compares it with
    // what is there.
    btCollisionObject probe;
    probe.setUserIndex(kOverlapProbe);
    // Bullet takes a non-const pointer here, though the callers' shape is const.
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCollector cb;
    cb.filter = filter;
    cb.probe = &probe;
    dynamics.contactTest(&probe, cb);
    return cb.found;
}

std::vector<Ref<Collider>> PhysicsWorld::Impl::OverlapSorted(const btCollisionShape& shape,
                                                             const btTransform& pose, const Vector3& center,
                                                             LayerMask mask, QueryTriggerInteraction q) {
    PrepareQuery();
    std::vector<ColliderState*> found = Overlap(shape, pose, MakeFilter(mask, q));
    std::vector<std::pair<float, ColliderState*>> keyed;
    keyed.reserve(found.size());
    // The key is the distance from the centre to the collider's bounds, not to its exact surface.
    // Computing it once here saves repeating it in each comparison.
    for (ColliderState* s : found) keyed.push_back({s->collider->bounds().SqrDistance(center), s});
    std::sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) {
        if (x.first != y.first) return x.first < y.first;
        // Ids settle equal distances, so the result does not depend on the order Bullet reported
        // contacts.
        return x.second->id < y.second->id;
    });
    std::vector<Ref<Collider>> out;
    out.reserve(keyed.size());
    for (auto& [d, s] : keyed) out.emplace_back(s->collider);
    return out;
}

std::pair<btCapsuleShape, btTransform> PhysicsWorld::Impl::Capsule(const Vector3& p0, const Vector3& p1,
                                                                   float radius) {
    Vector3 along = p1 - p0;
    float length = Magnitude(along);
    // Bullet's capsule stands along y, so it is turned from up onto the segment. Points that
    // nearly coincide have no direction to divide out and keep the identity, which leaves a sphere
    // in effect.
    Quaternion turn = length > 1e-6f ? Quat::FromToRotation(Vec::up, along / length) : Quat::Identity();
    // The height excludes the round caps, so it is just the distance between the points: (0,0,0)
    // and (0,2,0) give height 2 centred at (0,1,0), and 2 plus twice the radius overall.
    return {btCapsuleShape(std::max(radius, 1e-4f), length), Pose((p0 + p1) * 0.5f, turn)};
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    return _impl->NearestRay(ray, maxDistance, mask, triggers, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
    return _impl->Ray(ray, maxDistance, mask, triggers, false);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // The floor keeps a zero or negative radius from making a degenerate shape.
    btSphereShape sphere(std::max(radius, 1e-4f));
    auto hits =
        _impl->Sweep(sphere, Pose(origin, Quat::Identity()), direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    // Written only on success; Sweep with nearestOnly returns at most one hit.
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
    // Both are locals here, so the shape outlives the sweep that refers to it.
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
    // Negative extents count by their size, and a flat box is given a little thickness.
    Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    btBoxShape box(ToBt(half));
    // The margin stays within a fifth of the thinnest half extent, so a half extent of 0.05 allows
    // at most 0.01. It is taken from inside the box, whose outer size does not change.
    box.setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return _impl->OverlapSorted(box, Pose(center, orientation), center, mask, triggers);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1,
                                                        float radius, LayerMask mask,
                                                        QueryTriggerInteraction triggers) {
    auto [shape, pose] = Impl::Capsule(point0, point1, radius);
    // Distances for the ordering are measured from the middle of the segment.
    return _impl->OverlapSorted(shape, pose, (point0 + point1) * 0.5f, mask, triggers);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    // Needed here because this goes straight to Overlap, without OverlapSorted to prepare the
    // query.
    _impl->PrepareQuery();
    btSphereShape sphere(std::max(radius, 1e-4f));
    return !_impl->Overlap(sphere, Pose(center, Quat::Identity()), _impl->MakeFilter(mask, triggers)).empty();
}

}  // namespace engine
