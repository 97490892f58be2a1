// The overlap test of trigger pairs and overlap queries: whether two convex shapes meet, without their
// depth.
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>

#include "engine/physics/physics_world_impl.hpp"

namespace engine::detail {

namespace {

bool IsTrigger(const btCollisionObjectWrapper* w) {
    return (w->getCollisionObject()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool IsOverlapProbe(const btCollisionObjectWrapper* w) {
    return w->getCollisionObject()->getUserIndex() == kOverlapProbe;
}

// The simulation's pairs ask for contact points, a query's probe for closest points; a probe only
// needs to know whether it meets.
bool AsksOnlyWhetherTheyMeet(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                             ebtDispatcherQueryType type) {
    if (type == BT_CONTACT_POINT_ALGORITHMS) return IsTrigger(body0) || IsTrigger(body1);
    return IsOverlapProbe(body0) || IsOverlapProbe(body1);
}

bool SphereMeetsBox(const btCollisionObjectWrapper* sphere, const btCollisionObjectWrapper* box) {
    const btScalar r = static_cast<const btSphereShape*>(sphere->getCollisionShape())->getRadius();
    const btVector3 h = static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 c = box->getWorldTransform().invXform(sphere->getWorldTransform().getOrigin());
    const btVector3 nearest(btClamped(c.x(), -h.x(), h.x()), btClamped(c.y(), -h.y(), h.y()),
                            btClamped(c.z(), -h.z(), h.z()));
    return (c - nearest).length2() <= r * r;
}

// Two boxes by their separating axes: the three faces of each and the nine pairs of edges. Touching
// counts as meeting, as for the other pairs.
bool BoxesMeet(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    const btVector3 ha = static_cast<const btBoxShape*>(a->getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 hb = static_cast<const btBoxShape*>(b->getCollisionShape())->getHalfExtentsWithMargin();
    const btMatrix3x3& ba = a->getWorldTransform().getBasis();
    const btMatrix3x3 r =
        ba.transposeTimes(b->getWorldTransform().getBasis());  // r[i][j]: a's axis i on b's j
    const btVector3 t =
        ba.transpose() * (b->getWorldTransform().getOrigin() - a->getWorldTransform().getOrigin());
    // A little slack keeps near-parallel edges, whose cross product is almost nothing, from separating.
    btScalar ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = btFabs(r[i][j]) + btScalar(1e-6);
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (btFabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        if (btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const btScalar rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Spheres and boxes, the usual shapes of volumes and of what walks into them, are answered exactly
// here: 1 they meet, 0 they do not, -1 the general test is needed.
int PrimitivesMeet(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    const int ka = a->getCollisionShape()->getShapeType(), kb = b->getCollisionShape()->getShapeType();
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) return SphereMeetsBox(a, b);
    if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) return SphereMeetsBox(b, a);
    if (ka == BOX_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE) return BoxesMeet(a, b);
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar r = static_cast<const btSphereShape*>(a->getCollisionShape())->getRadius() +
                           static_cast<const btSphereShape*>(b->getCollisionShape())->getRadius();
        return (a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin()).length2() <= r * r;
    }
    return -1;
}

// One point at most: on the second shape, at or below zero distance while the two meet. The pair's
// manifold keeps no memory of earlier steps, as a trigger asks only about now.
class TriggerOverlap final : public btActivatingCollisionAlgorithm {
public:
    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                   const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(info, body0, body1) {
        _manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }
    ~TriggerOverlap() override {
        if (_manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!_manifold) return;
        result->setPersistentManifold(_manifold);
        _manifold->clearManifold();
        auto* a = static_cast<const btConvexShape*>(body0->getCollisionShape());
        auto* b = static_cast<const btConvexShape*>(body1->getCollisionShape());
        const btTransform& ta = body0->getWorldTransform();
        const btTransform& tb = body1->getWorldTransform();
        if (const int meets = PrimitivesMeet(body0, body1); meets >= 0) {
            if (meets) result->addContactPoint(btVector3(0, 1, 0), tb.getOrigin(), 0);
            return;
        }
        btGjkEpaSolver2::sResults found;
        // The cores' distance, without the margins that round each shape off.
        const bool apart = btGjkEpaSolver2::Distance(a, ta, b, tb, tb.getOrigin() - ta.getOrigin(), found);
        const btScalar margins = a->getMargin() + b->getMargin();
        btVector3 normal(0, 1, 0);
        btVector3 onB = tb.getOrigin();
        btScalar distance = -margins;
        if (apart) {
            distance = found.distance - margins;
            if (distance > 0) return;
            normal = found.normal;  // from the second shape toward the first, as a manifold keeps it
            onB = found.witnesses[1] + normal * b->getMargin();
        }
        result->addContactPoint(normal, onB, distance);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

private:
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace

btCollisionAlgorithm* TriggerDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1,
                                                       btPersistentManifold* shared,
                                                       ebtDispatcherQueryType type) {
    if (AsksOnlyWhetherTheyMeet(body0, body1, type) && body0->getCollisionShape()->isConvex() &&
        body1->getCollisionShape()->isConvex()) {
        btCollisionAlgorithmConstructionInfo info(this, 0);
        info.m_manifold = shared;
        void* room = allocateCollisionAlgorithm(static_cast<int>(sizeof(TriggerOverlap)));
        return new (room) TriggerOverlap(info, body0, body1);
    }
    return btCollisionDispatcher::findAlgorithm(body0, body1, shared, type);
}

}  // namespace engine::detail
