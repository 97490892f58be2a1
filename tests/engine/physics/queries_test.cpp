/*
 * Checks raycasts, shape casts, overlaps and collider bounds against positions that can be worked
 * out by hand. Many tests share the scene in Row, a line of colliders along +x, and turn results
 * into lists of names, so that one comparison covers both what was found and in which order.
 * Others build a world of their own to compare the world-wide query with each collider asked
 * alone, or to place a query just inside and just outside a surface. The Physics calls name no
 * world, so the tests keep a single TestWorld alive at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {
using namespace physics_test;

constexpr int kTerrain = 9;

// Along +x from the origin: a box (layer 0) at 2, two boxes on the terrain layer at 4 and 6, a
// trigger at 8, a ball at 10 and a wall mesh at 12 (two units tall). The others are one unit across.
struct Row {
    TestWorld w;
    SceneObject *near, *mid, *far, *zone, *ball, *wall;
    // Objects are made in order of distance, so along this row creation order and nearest-first
    // order are the same. Tests that must tell the two apart start from the middle of the row or
    // add objects of their own.
    Row() {
        near = &Box(w, "near", {2, 0, 0}, {1, 1, 1});
        mid = &Box(w, "mid", {4, 0, 0}, {1, 1, 1}, false, kTerrain);
        far = &Box(w, "far", {6, 0, 0}, {1, 1, 1}, false, kTerrain);
        zone = &Box(w, "zone", {8, 0, 0}, {1, 1, 1}, true);
        // Made without a body, as is the rest of the row, so a hit on any of these has no
        // rigidbody to report.
        ball = &Ball(w, "ball", {10, 0, 0}, 0.5f, false);
        wall = &w.CreateObject("wall");
        wall->transform().SetPosition({12, 0, 0});
        // A quad in the x = 12 plane.
        wall->Add<MeshCollider>().SetMesh({{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}},
                                          {0, 1, 2, 0, 2, 3});
    }
    // Keeps the order of the hits, so comparing the names also checks the sorting. It follows each
    // collider to its object, so the objects must still exist when this is called.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        out.reserve(hits.size());
        for (auto& h : hits) out.push_back(h.collider->sceneObject().name);
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& found) {
        std::vector<std::string> out;
        out.reserve(found.size());
        for (auto& c : found) out.push_back(c->sceneObject().name);
        return out;
    }
};

using Names = std::vector<std::string>;

TEST(Raycast, NearestHitWithPointNormalDistanceAndCollider) {
    Row r;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), r.near->Get<Collider>());
    // The box at 2 is one unit wide, so its near face is at 2 - 0.5 = 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), &r.near->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit)) << "nothing behind";
    // The ray starts at the centre of "near", which is passed over. The next face is that of "mid"
    // at 3.5, again 1.5 away.
    ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "mid") << "a ray does not hit what it starts inside";
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 1.4f)) << "too short";
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 10, LayerMask::Of(kTerrain)));
    EXPECT_EQ(hit.collider->sceneObject().name, "mid");
    // Hits and misses alike are normal results and must leave nothing in the log.
    EXPECT_TRUE(r.w.log().lines().empty()) << r.w.log().Dump();
}

TEST(Raycast, AllHitsNearestFirstFilteredByMaskAndTriggers) {
    Row r;
    Ray ray({0, 0, 0}, {1, 0, 0});
    struct Case {
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        Names expected;
    } cases[] = {
        {100,
         LayerMask::Everything(),
         QueryTriggerInteraction::UseGlobal,
         {"near", "mid", "far", "zone", "ball", "wall"}},
        {100,
         LayerMask::Everything(),
         QueryTriggerInteraction::Ignore,
         {"near", "mid", "far", "ball", "wall"}},
        {100, LayerMask::Of(kTerrain), QueryTriggerInteraction::Collide, {"mid", "far"}},
        {100, ~LayerMask::Of(kTerrain), QueryTriggerInteraction::Collide, {"near", "zone", "ball", "wall"}},
        {5.6f, LayerMask::Everything(), QueryTriggerInteraction::Collide, {"near", "mid", "far"}},
        {100, LayerMask::Nothing(), QueryTriggerInteraction::Collide, {}},
    };
    // The 5.6 row of the table ends just past the face of "far" at 5.5 and well before the
    // trigger's at 7.5, so it checks that the limit is measured to the surface and not to the
    // centre at 6.
    for (const Case& c : cases) {
        EXPECT_EQ(Row::Names(Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers)), c.expected)
            << c.mask.value << " " << c.maxDistance;
    }
    // The world-wide choice decides for UseGlobal.
    Physics::settings().queriesHitTriggers = false;
    EXPECT_EQ(Row::Names(Physics::RaycastAll(ray, 100)), (Names{"near", "mid", "far", "ball", "wall"}));
    // The Ignore Raycast layer is skipped unless a mask names it.
    r.near->layer = kIgnoreRaycastLayer;
    // The layer is a plain field written directly, so a step is taken before the query to let the
    // physics side pick it up.
    Steps(r.w, 1);
    // A reach of 5 covers the faces at 1.5 and 3.5 but not the one at 5.5. Without the skipped
    // layer the answer would be "near" and "mid".
    EXPECT_EQ(Row::Names(Physics::RaycastAll(ray, 5)), (Names{"mid"}));
}

TEST(Raycast, EqualDistancesComeInCreationOrderAndMeshesStopRaysFromBothSides) {
    Row r;
    // Both twins stand in the same place, five units off the row, so the ray meets them at an
    // equal distance and only the rule for ties can order them.
    Box(r.w, "twinA", {2, 0, 5}, {1, 1, 1});
    Box(r.w, "twinB", {2, 0, 5}, {1, 1, 1});
    // Repeated because an order that came out right by chance could differ from one call to the
    // next.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(Row::Names(Physics::RaycastAll(Ray({0, 0, 5}, {1, 0, 0}), 10)), (Names{"twinA", "twinB"}));
    }
    // Whichever way its triangles wind, a mesh stops rays from both sides.
    RaycastHit hit;
    // Starts at 11, beyond the ball's far side at 10.5, so the wall at 12 is the only thing ahead.
    // The second ray comes from 13 and must see the normal turned the other way.
    ASSERT_TRUE(Physics::Raycast(Ray({11, 0, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "wall");
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f) << "the normal faces the ray";
    ASSERT_TRUE(Physics::Raycast(Ray({13, 0, 0}, {-1, 0, 0}), hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "wall");
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);
}

TEST(Raycast, AgainstOneColliderAndThePartsOfABody) {
    Row r;
    RaycastHit hit;
    Collider& mid = *r.mid->Get<Collider>();
    // "near" stands between the origin and "mid", yet a ray asked of one collider ignores the
    // rest. The distance is 4 - 0.5 = 3.5, which is why the limit of 3.0 below fails.
    ASSERT_TRUE(mid.Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 100)) << "others in the way do not count";
    EXPECT_EQ(hit.collider.get(), &mid);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_FALSE(mid.Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit, 3.0f));
    EXPECT_FALSE(mid.Raycast(Ray({0, 3, 0}, {1, 0, 0}), hit, 100));

    // A body made of two child colliders: each hit names the part it met.
    SceneObject& body = r.w.CreateObject("body");
    body.transform().SetPosition({0, 0, 10});
    body.Add<Rigidbody>().SetKinematic(true);
    for (int i = 0; i < 2; ++i) {
        SceneObject& part = r.w.CreateObject("part" + std::to_string(i));
        part.transform().SetParent(&body.transform());
        // The parts sit at x = 3 and x = 5 from the body, so their near faces are at 2.5 and 4.5.
        part.transform().SetLocalPosition({3.0f + 2.0f * i, 0, 0});
        part.Add<BoxCollider>();
    }
    auto hits = Physics::RaycastAll(Ray({0, 0, 10}, {1, 0, 0}), 100);
    EXPECT_EQ(Row::Names(hits), (Names{"part0", "part1"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4f);
    // The collider belongs to the child, but the rigidbody is the one on its parent.
    EXPECT_EQ(hits[0].rigidbody(), body.Get<Rigidbody>());
    EXPECT_EQ(Row::Names(Physics::SphereCastAll(Ray({0, 0, 10}, {1, 0, 0}), 0.25f, 100)),
              (Names{"part0", "part1"}));
    EXPECT_EQ(Row::Names(Physics::OverlapSphere({5, 0, 10}, 0.2f)), (Names{"part1"}));
}

// Rays through boxes turned and stretched, on two layers, beside a trigger, a ball, a body's box
// and a mesh, against what each collider alone reports: the world's rays meet boxes their own way,
// and must find the same colliders in the same order at the same places.
TEST(Raycast, AllAndNearestAgreeWithEachColliderAlone) {
    TestWorld w;
    Box(w, "plain", {3, 0, 0}, {1, 1, 1});
    Box(w, "turned", {6, 0.3f, 0.2f}, {1.5f, 1, 0.8f}, false, kTerrain)
        .transform()
        .SetRotation(Quat::Euler(20, 35, 10));
    SceneObject& stretched = Box(w, "stretched", {9, -0.2f, 0}, {1, 1, 1}, false, kTerrain);
    stretched.transform().SetLocalScale({2, 0.6f, 1.4f});
    Box(w, "zone", {12, 0, 0}, {1, 2, 2}, true);
    Ball(w, "ball", {15, 0.1f, 0}, 0.6f, false);
    SceneObject& body = w.CreateObject("body");
    body.transform().SetPosition({18, 0, 0});
    body.transform().SetRotation(Quat::Euler(0, 0, 25));
    // The step below runs with gravity on. A kinematic body is not moved by it, so the part stays
    // where the rays expect it.
    body.Add<Rigidbody>().SetKinematic(true);
    SceneObject& part = w.CreateObject("part");
    // With false the part takes its place from the body, at x = 18, instead of keeping the world
    // position it was made with.
    part.transform().SetParent(&body.transform(), false);
    part.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize({1, 1.2f, 1}); });
    SceneObject& wall = w.CreateObject("wall");
    wall.transform().SetPosition({21, 0, 0});
    wall.Add<MeshCollider>().SetMesh({{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}}, {0, 1, 2, 0, 2, 3});
    Steps(w, 1);
    // Seven colliders in all, the count expected of a ray along the whole row with triggers
    // included.
    const std::vector<Collider*> all = w.FindObjectsOfType<Collider>();

    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        // A zero switches the count check off for that row, which then only has to agree with what
        // the colliders report alone.
        size_t expected;  // how many hits, so a table row that meets nothing is noticed
    };
    const LayerMask every = LayerMask::Everything();
    const auto collide = QueryTriggerInteraction::Collide, ignore = QueryTriggerInteraction::Ignore;
    const Case cases[] = {
        {"along the row", {0, 0.05f, 0.03f}, {1, 0, 0}, 100, every, collide, 7},
        {"triggers ignored", {0, 0.05f, 0.03f}, {1, 0, 0}, 100, every, ignore, 6},
        {"the terrain layer only", {0, 0.05f, 0.03f}, {1, 0, 0}, 100, LayerMask::Of(kTerrain), collide, 2},
        {"back along the row", {25, -0.04f, 0.1f}, {-1, 0.001f, 0}, 100, every, collide, 7},
        {"slanting", {0, -1.2f, -0.7f}, {1, 0.12f, 0.07f}, 100, every, collide, 0},
        {"from inside the plain box", {3.1f, 0, 0}, {1, 0, 0}, 100, every, collide, 6},
        {"ending short of the turned box", {0, 0, 0}, {1, 0, 0}, 5, every, collide, 1},
        {"down through the stretched box", {9.3f, 5, 0.2f}, {0, -1, 0}, 100, every, collide, 1},
        {"down through the turned box", {6.1f, 5, 0.1f}, {0.02f, -1, 0.03f}, 100, every, collide, 1},
        {"beside every box", {0, 3, 0}, {1, 0, 0}, 100, every, collide, 0},
        {"across the body's box", {18.2f, 0.1f, -5}, {0.01f, 0, 1}, 100, every, collide, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ray ray(c.origin, c.direction);
        std::vector<RaycastHit> alone;
        for (Collider* col : all) {
            // A collider's own Raycast takes neither a mask nor a trigger choice, so both are
            // applied by hand here to match what the world query does.
            const bool layer = c.mask.Contains(col->sceneObject().layer);
            // True means the collider is to be left out: it is a trigger and this row ignores
            // triggers. A trigger in a `collide` row stays in.
            const bool trigger = col->isTrigger() && c.triggers == ignore;
            RaycastHit hit;
            if (layer && !trigger && col->Raycast(ray, hit, c.maxDistance)) alone.push_back(hit);
        }
        // The colliders come in no order of distance, while RaycastAll answers nearest first, so
        // the lone hits are sorted before the two lists are compared pair by pair.
        std::sort(alone.begin(), alone.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
        const std::vector<RaycastHit> hits = Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers);
        if (c.expected > 0) EXPECT_EQ(hits.size(), c.expected);
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(hits.size(), alone.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            SCOPED_TRACE(alone[i].collider->sceneObject().name);
            EXPECT_EQ(hits[i].collider.get(), alone[i].collider.get());
            // The general cast stops a little short of the surface, the more so on a slant.
            EXPECT_NEAR(hits[i].distance, alone[i].distance, 1e-2f);
            EXPECT_LT(Distance(hits[i].point, alone[i].point), 1e-2f);
            EXPECT_GT(Dot(hits[i].normal, alone[i].normal), 0.999f);
            // A box is met on its surface, on the face its normal names.
            if (const auto* box = hits[i].collider->sceneObject().Get<BoxCollider>()) {
                const Transform& t = box->sceneObject().transform();
                // Taking the point into the box's space undoes turn and scale, so it can be held
                // against the plain size. The stretched box is 2 wide in the world, but its local
                // half width is still 0.5.
                const Vector3 local = t.InverseTransformPoint(hits[i].point) - box->center();
                const Vector3 half = box->size() * 0.5f;
                // In box space a face normal points along one axis. The loop picks the largest
                // part: a normal of {0, -1, 0} gives axis 1.
                const Vector3 faceOut = t.InverseTransformDirection(hits[i].normal);
                int axis = 0;
                for (int k = 1; k < 3; ++k)
                    if (std::fabs(faceOut[k]) > std::fabs(faceOut[axis])) axis = k;
                // The point must lie on that face, half a size from the centre.
                EXPECT_NEAR(std::fabs(local[axis]), half[axis], 1e-4f);
                // Equal signs put the point on the side the normal points out of. A hit on the
                // opposite face would pass the check above but fail here.
                EXPECT_GT(local[axis] * faceOut[axis], 0.0f);
                // Along the other two axes the point must stay within the edges of the face.
                for (int k = 0; k < 3; ++k) EXPECT_LE(std::fabs(local[k]), half[k] + 1e-4f);
            }
        }
        RaycastHit nearest;
        // The single cast must agree on whether there is a hit at all, and then on the front of
        // the sorted list.
        ASSERT_EQ(Physics::Raycast(ray, nearest, c.maxDistance, c.mask, c.triggers), !alone.empty());
        if (!alone.empty()) EXPECT_EQ(nearest.collider.get(), alone.front().collider.get());
    }
}

TEST(Raycast, SeesObjectsPlacedSinceTheLastStep) {
    TestWorld w;
    SceneObject& box = Box(w, "box", {0, 0, 0}, {1, 1, 1});
    // Moved after its collider was added and with no step in between, so the query has to take the
    // new place into account by itself. The face is at 5 - 0.5 = 4.5.
    box.transform().SetPosition({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    box.transform().SetLocalScale({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f) << "scale grows the shape";
    // Size and scale multiply: 2 x 3 = 6 deep, so the half depth is 3 and the face is at 5 - 3 =
    // 2. The bounds below must show the same 3.
    box.Get<BoxCollider>()->SetSize({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f) << "so does resizing";
    EXPECT_NEAR(box.Get<Collider>()->bounds().extents.z, 3.0f, 1e-4f);
}

TEST(ShapeCasts, SphereAndCapsuleSweepsReportTheFirstContact) {
    Row r;
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "near");
    // The distance is how far the centre travels, 1.5 - 0.5 = 1, while the point is where the
    // surfaces touch, on the face at 1.5.
    EXPECT_NEAR(hit.distance, 1.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);

    // Passing above the row, a large sphere grazes everything; a small one nothing.
    EXPECT_EQ(Row::Names(Physics::SphereCastAll(Ray({0, 1.2f, 0}, {1, 0, 0}), 0.8f, 20)),
              (Names{"near", "mid", "far", "zone", "ball", "wall"}));
    // The tops of the boxes and the ball are 1.2 - 0.5 = 0.7 below the path, out of reach for a
    // radius of 0.6 but not for 0.8. The wall is taller, up to y = 1, and would be touched, so
    // this sweep ends at 11, before it gets there.
    EXPECT_TRUE(Physics::SphereCastAll(Ray({0, 1.2f, 0}, {1, 0, 0}), 0.6f, 11).empty());
    EXPECT_EQ(
        Row::Names(Physics::SphereCastAll(Ray({0, 1.2f, 0}, {1, 0, 0}), 0.8f, 20, LayerMask::Of(kTerrain))),
        (Names{"mid", "far"}));

    // What the sphere starts inside is not a hit.
    ASSERT_TRUE(Physics::SphereCast({2, 0, 0}, 0.25f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "mid");

    // A capsule lying across the row, from z = -1 to z = 1, swept along x.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.25f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name, "near");
    // Lying across the path, the capsule leads with its radius only: 1.5 - 0.25 = 1.25.
    EXPECT_NEAR(hit.distance, 1.25f, 0.01f);
    // Standing upright above the row, it reaches down into it only when long enough.
    EXPECT_TRUE(Physics::CapsuleCastAll({0, 1.5f, 0}, {0, 3, 0}, 0.25f, {1, 0, 0}, 20).empty());
    // The lower end reaches down to 0.2 - 0.25 = -0.05, below the box tops at 0.5. In the line
    // above it stops at 1.25, clear of even the wall. A sweep of 7 touches "far" at 5.5 - 0.25 =
    // 5.25 and goes no further than the trigger.
    EXPECT_EQ(Row::Names(Physics::CapsuleCastAll({0, 0.2f, 0}, {0, 3, 0}, 0.25f, {1, 0, 0}, 7,
                                                 LayerMask::Everything(), QueryTriggerInteraction::Ignore)),
              (Names{"near", "mid", "far"}));
}

TEST(Overlaps, SphereBoxAndCapsuleFindWhatTheyTouchNearestFirst) {
    Row r;
    // Both boxes are equally far from x = 3, so the tie falls to the one made first. Moving the
    // centre to 3.4 in the next check breaks the tie in favour of "mid".
    EXPECT_EQ(Row::Names(Physics::OverlapSphere({3, 0, 0}, 1.2f)), (Names{"near", "mid"}));
    EXPECT_EQ(Row::Names(Physics::OverlapSphere({3.4f, 0, 0}, 1.2f)), (Names{"mid", "near"}))
        << "nearest first";
    EXPECT_EQ(Row::Names(Physics::OverlapSphere({3, 0, 0}, 1.2f, LayerMask::Of(kTerrain))), (Names{"mid"}));
    // The nearest faces, at 2.5 and 3.5, are 0.5 away, just more than this radius.
    EXPECT_TRUE(Physics::OverlapSphere({3, 0, 0}, 0.4f).empty());

    // The second argument holds half sizes, so the box spans x from 5.8 to 10.2 and cuts into
    // "far" and "ball". Those two are equally far from 8 and come in creation order after "zone".
    EXPECT_EQ(Row::Names(Physics::OverlapBox({8, 0, 0}, {2.2f, 0.1f, 0.1f})), (Names{"zone", "far", "ball"}));
    EXPECT_EQ(Row::Names(Physics::OverlapBox({8, 0, 0}, {2.2f, 0.1f, 0.1f}, Quat::Identity(),
                                             LayerMask::Everything(), QueryTriggerInteraction::Ignore)),
              (Names{"far", "ball"}));
    // Turned by 90 degrees about y, the long thin box no longer reaches along the row.
    EXPECT_EQ(Row::Names(Physics::OverlapBox({8, 0, 0}, {2.2f, 0.1f, 0.1f}, Quat::Euler(0, 90, 0))),
              (Names{"zone"}));

    // The order is counted from the middle of the capsule, x = 6, and not from its first end.
    // "far" is there, "mid" and "zone" are 2 away, "near" and "ball" 4, with each tie in creation
    // order.
    EXPECT_EQ(Row::Names(Physics::OverlapCapsule({2, 0, 0}, {10, 0, 0}, 0.1f)),
              (Names{"far", "mid", "zone", "near", "ball"}));
    EXPECT_EQ(Row::Names(Physics::OverlapCapsule({11.5f, 0, 0}, {12.5f, 0, 0}, 0.1f)), (Names{"wall"}))
        << "meshes are found by overlaps too";

    // Two radii of 0.5 meet when the centres are less than 1 apart, so 0.9 touches the ball and
    // 1.1 does not.
    EXPECT_TRUE(Physics::CheckSphere({10, 0.9f, 0}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({10, 1.1f, 0}, 0.5f));
    // Only the trigger is this close to x = 8, so ignoring triggers leaves nothing to find.
    EXPECT_FALSE(
        Physics::CheckSphere({8, 0, 0}, 0.5f, LayerMask::Everything(), QueryTriggerInteraction::Ignore));
}

// Each query shape against each collider shape at the collider's surface: the query's near side 0.02
// inside meets it, 0.02 outside does not; a small query deep inside a large turned box finds it.
TEST(Overlaps, EachQueryShapeMeetsEachColliderAtItsSurfaceAndDeepInside) {
    enum class Shape { Box, Ball, Capsule };
    // A 2-wide box, a ball of radius 1 or a capsule of radius 1 standing 4 tall as the collider; a
    // query of half width 0.25 (a capsule's lies along x, its half length 0.75).
    struct Case {
        const char* name;
        Shape collider, query;
        // For a ball on a box this is 1 + 0.25 = 1.25. For a capsule on a box it is 1 + 0.75 =
        // 1.75, since the query lies along x and its rounded end leads.
        float reach;  // from the collider's centre to its surface along +x, plus the query's half width
    };
    const Case cases[] = {
        {"box on box", Shape::Box, Shape::Box, 1.25f},
        {"ball on box", Shape::Box, Shape::Ball, 1.25f},
        {"capsule on box", Shape::Box, Shape::Capsule, 1.75f},
        {"box on ball", Shape::Ball, Shape::Box, 1.25f},
        {"ball on ball", Shape::Ball, Shape::Ball, 1.25f},
        {"capsule on ball", Shape::Ball, Shape::Capsule, 1.75f},
        {"box on capsule", Shape::Capsule, Shape::Box, 1.25f},
        {"ball on capsule", Shape::Capsule, Shape::Ball, 1.25f},
    };
    // The capsule's two points are the centres of its round ends. 0.5 to each side plus the radius
    // of 0.25 gives the half length of 0.75.
    auto query = [](Shape shape, Vector3 at) {
        if (shape == Shape::Box) return Physics::OverlapBox(at, Vector3(0.25f));
        if (shape == Shape::Ball) return Physics::OverlapSphere(at, 0.25f);
        return Physics::OverlapCapsule(at - Vector3(0.5f, 0, 0), at + Vector3(0.5f, 0, 0), 0.25f);
    };
    for (const Case& c : cases) {
        for (float off : {-0.02f, 0.02f}) {
            SCOPED_TRACE(std::string(c.name) + (off < 0 ? ", just inside" : ", just outside"));
            // A new world for each offset, so the collider under test is the only thing a query
            // can find.
            TestWorld w;
            SceneObject& o = w.CreateObject("collider");
            if (c.collider == Shape::Box) {
                o.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize(Vector3(2)); });
            } else if (c.collider == Shape::Ball) {
                o.AddWith<SphereCollider>([](SphereCollider& b) { b.SetRadius(1); });
            } else {
                // Standing upright, the capsule shows its radius of 1 along x, and the query at
                // height 0 meets the straight part of its side.
                o.AddWith<CapsuleCollider>([](CapsuleCollider& b) {
                    b.SetRadius(1);
                    b.SetHeight(4);
                });
            }
            EXPECT_EQ(Row::Names(query(c.query, {c.reach + off, 0, 0})),
                      off < 0 ? Names{"collider"} : Names{});
        }
    }
    // Turned boxes: a corner of the query (turned about y) against the collider's face, and an edge of
    // each (the collider turned about z) crossing, where only an axis across both edges separates them.
    const float corner = 0.25f * std::sqrt(2.0f);
    // `corner` is half the diagonal of the query box, about 0.354, which is how far it reaches
    // along x once turned by 45 degrees. The corner therefore touches the face at about 1.354.
    // With the collider turned too, its own edge reaches 1.414 and they touch at about 1.768.
    struct Turned {
        const char* name;
        float colliderTurn, reach;
    };
    for (const Turned& c :
         {Turned{"corner on face", 0, 1 + corner}, Turned{"edge on edge", 45, std::sqrt(2.0f) + corner}}) {
        for (float off : {-0.02f, 0.02f}) {
            SCOPED_TRACE(std::string(c.name) + (off < 0 ? ", just inside" : ", just outside"));
            TestWorld w;
            SceneObject& o = Box(w, "collider", {0, 0, 0}, {2, 2, 2});
            // Turned about z while the query is turned about y, so at 45 degrees the two leading
            // edges stand at right angles to each other.
            o.transform().SetEulerAngles({0, 0, c.colliderTurn});
            EXPECT_EQ(
                Row::Names(Physics::OverlapBox({c.reach + off, 0, 0}, Vector3(0.25f), Quat::Euler(0, 45, 0))),
                off < 0 ? Names{"collider"} : Names{});
        }
    }
    TestWorld w;
    SceneObject& big = Box(w, "big", {0, 0, 0}, {8, 8, 8});
    // The box is 4 from centre to face and the queries stay within 1 of its centre, so they touch
    // none of its faces. A check that looked only for crossing surfaces would find nothing here.
    big.transform().SetEulerAngles({30, 45, 0});
    for (Shape shape : {Shape::Box, Shape::Ball, Shape::Capsule})
        EXPECT_EQ(Row::Names(query(shape, {0.1f, 0.2f, 0})), (Names{"big"}));
}

TEST(Overlaps, BoundsOfEachShape) {
    TestWorld w;
    SceneObject& o = w.CreateObject("o");
    o.transform().SetPosition({1, 2, 3});
    o.transform().SetLocalScale({2, 2, 2});
    // The offset is scaled like the rest of the shape: 1 x 2 on top of the object's y = 2 puts the
    // centre at 4. The box keeps its default size, which the scale doubles to give extents of 1.
    auto& box = o.AddWith<BoxCollider>([](BoxCollider& b) { b.SetCenter({0, 1, 0}); });
    auto& capsule = o.AddWith<CapsuleCollider>([](CapsuleCollider& c) {
        c.SetRadius(0.5f);
        c.SetHeight(3);
        // Laid along x, the capsule has its length there: height 3 x 2 = 6, so an extent of 3. The
        // other two show the scaled radius, 0.5 x 2 = 1.
        c.SetDirection(CapsuleCollider::X);
    });
    EXPECT_EQ(box.bounds().center, Vector3(1, 4, 3));
    EXPECT_EQ(box.bounds().extents, Vector3(1, 1, 1));
    EXPECT_EQ(capsule.bounds().extents, Vector3(3, 1, 1));
    EXPECT_FLOAT_EQ(capsule.WorldHeight(), 6.0f);
    // Scaled, this height is 1, less than the diameter of 2, so the diameter is what WorldHeight
    // reports.
    capsule.SetHeight(0.5f);
    EXPECT_FLOAT_EQ(capsule.WorldHeight(), 2.0f) << "never shorter than its diameter";
    box.SetEnabled(false);
    EXPECT_EQ(box.bounds().extents, Vector3(0.0f)) << "a disabled collider has no bounds";

    auto& mesh = o.Add<MeshCollider>();
    // Two vertices allow only the indices 0 and 1, so the 2 points past the end. The mesh is
    // refused as a whole: the collider keeps no triangles and its bounds stay empty.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(
        w.log().Has(LogLevel::Error, "MeshCollider on 'o': refused a mesh with 3 indices into 2 vertices"))
        << w.log().Dump();
    EXPECT_EQ(mesh.triangleCount(), 0);
    EXPECT_EQ(mesh.bounds().extents, Vector3(0.0f));
}

}  // namespace
}  // namespace engine
