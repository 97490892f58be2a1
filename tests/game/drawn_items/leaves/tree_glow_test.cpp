/*
 * Checks how a tree glow grows and when it has the liquids read again. The first test runs Grow
 * through a table against a stub that records requests, timing the single request that ends each
 * growth. The second uses real Liquids with an ink patch and carries a growing glow across it,
 * expecting a copy to be left behind. Both depend on frames being stepped after Grow or a move,
 * since the effects are read only then.
 */
#include "game/drawn_items/leaves/tree_glow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/drawn_items/liquids/ink_destroy.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Vector3;

// The liquids as far as a glow's re-reads go: each request noted.
class CountingLiquids : public LiquidQueries {
public:
    struct Request {
        float delay;
        bool forced;
    };
    std::vector<Request> requests;
    // The glow finds the liquids through the world's providers, so the stub must be offered there,
    // and withdrawn before it goes.
    void OnCreate() override { world().providers().Offer<LiquidQueries>(*this); }
    void OnDestroy() override { world().providers().Withdraw<LiquidQueries>(*this); }
    bool CheckCollision(Stickman&) override { return false; }
    // Answering no everywhere keeps ink and water out of the growth table, even in the row that
    // clears ink on the move.
    bool IsWater(Vector3, float) override { return false; }
    bool IsAdjacentToWater(Vector3, float) override { return false; }
    void RequestBoundsUpdate(float delay, bool forced) override { requests.push_back({delay, forced}); }
};

TEST(TreeGlow, GrowsToItsTargetAtAQuarterSecondPerUnitThenAsksForAReRead) {
    // start is the x and y of the first scale, with z at 1, and scaleMod multiplies the whole
    // target: growing to 3 with a factor of 2 ends at {6, 6, 2}. growTime is (final x - start) /
    // 4, so 3 to 6 takes 0.75 s and 6 to 3 gives -0.75, which ends at once.
    struct Case {
        std::string name;
        float start, grow, scaleMod;
        bool removeInk, forceCache;
        float growTime;
        Vector3 final;
        int framesToRequest;  // 0: the growth takes its time (checked at 0.7 s and 0.8 s)
        bool forced;
    };
    const Case cases[] = {
        {"3 to 6", 3, 6, 1, false, false, 0.75f, {6, 6, 1}, 0, false},
        {"3 to 6 scaled by 2", 3, 3, 2, false, false, 0.75f, {6, 6, 2}, 0, false},
        {"smaller: at once, scale kept", 6, 3, 1, false, false, -0.75f, {6, 6, 1}, 1, false},
        {"equal: one frame, re-read the next", 3, 3, 1, false, false, 0, {3, 3, 1}, 2, false},
        {"forced while clearing ink on the move", 3, 3, 1, true, false, 0, {3, 3, 1}, 2, true},
        {"forced by its own setting", 3, 3, 1, false, true, 0, {3, 3, 1}, 2, true},
    };
    for (const Case& c : cases) {
        engine::TestWorld world;
        auto& liquids = world.CreateObject("Liquids").Add<CountingLiquids>();
        engine::SceneObject& o = world.CreateObject("Glow");
        o.transform().SetLocalScale({c.start, c.start, 1});
        auto& glow = o.AddWith<TreeGlow>([&](TreeGlow& g) {
            g.scaleMod = c.scaleMod;
            g.removeInkWhileMoving = c.removeInk;
            g.forceCacheUpdate = c.forceCache;
        });
        // Starts inactive to show that Grow switches the object on by itself.
        o.SetActive(false);
        world.StepFrame();

        glow.Grow(c.grow);
        EXPECT_TRUE(o.activeSelf()) << c.name;
        // The value before scaleMod: 3 in the scaled row, although x ends at 6.
        EXPECT_FLOAT_EQ(glow.glow(), c.grow) << c.name;
        EXPECT_FLOAT_EQ(glow.growTime, c.growTime) << c.name;
        if (c.framesToRequest == 0) {
            // Half of 0.75 s, so x should be near 4.5; the tolerance allows for whole frames. The
            // next steps stop at 0.7 s, before the end, and at 0.8 s, after it.
            world.StepSeconds(0.375f);
            EXPECT_NEAR(o.transform().localScale().x, (c.start + c.final.x) / 2, 0.1f) << c.name;
            world.StepSeconds(0.325f);
            EXPECT_TRUE(liquids.requests.empty()) << c.name;
            world.StepSeconds(0.1f);
        } else {
            // Covers the frames before the request. With framesToRequest 2 it runs once and finds
            // the final scale but no request; with 1 it does not run, and the frame after the loop
            // must bring the request.
            for (int i = 1; i < c.framesToRequest; ++i) {
                world.StepFrame();
                EXPECT_TRUE(liquids.requests.empty()) << c.name;
                EXPECT_EQ(o.transform().localScale(), c.final) << c.name;
            }
            world.StepFrame();
        }
        EXPECT_EQ(o.transform().localScale(), c.final) << c.name;
        ASSERT_EQ(liquids.requests.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(liquids.requests[0].delay, 0) << c.name;
        EXPECT_EQ(liquids.requests[0].forced, c.forced) << c.name;
        // An empty target marks the growth as finished, so the further half second must add no
        // request.
        EXPECT_FALSE(glow.targetScale) << c.name;
        world.StepSeconds(0.5f);
        EXPECT_EQ(liquids.requests.size(), 1u) << c.name << ": one re-read per growth";
    }
}

// Ink along the whole ground left of x = 20.
class InkStrip : public LiquidPatch {
public:
    // Ignores the radius, so only x decides: the glow is over ink at 5 and 6 and clear of it at
    // 30.
    bool IsInkRadius(Vector3 p, float, float) override { return p.x < 20; }
};

TEST(TreeGlow, AGlowCarriedOverInkLeavesAStrippedCopyGrowingToItsSize) {
    engine::TestWorld world;
    engine::SceneObject& liquidsObject = world.CreateObject("Liquids");
    engine::SceneObject& patchObject = world.CreateObject("Ink");
    // The patch is placed under the root before Liquids is added to it.
    patchObject.transform().SetParent(&liquidsObject.transform());
    auto& patch = patchObject.AddWith<InkStrip>([](InkStrip& p) { p.type = LiquidType::Ink; });
    liquidsObject.Add<Liquids>();
    world.StepSeconds(1.05f);  // the liquids answer from now on

    engine::SceneObject& o = world.CreateObject("Glow");
    o.transform().SetLocalScale({2, 2, 1});
    o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2, 2, 1}); });
    o.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetKinematic(true); });
    // The zone, the collider and the rigidbody are there so that the copy can be seen to lose
    // them.
    engine::SceneObject& zone = world.CreateObject("Zone");
    zone.transform().SetParent(&o.transform(), false);
    zone.Add<InkDestroy>();
    auto& glow = o.AddWith<TreeGlow>([](TreeGlow& g) { g.removeInkWhileMoving = true; });
    world.StepFrame();
    // From 2 to 4 takes 0.5 s, so after 0.25 s the glow is about 3 wide and still growing when it
    // is moved.
    glow.Grow(4);
    world.StepSeconds(0.25f);

    o.transform().SetPosition({5, 0, 0});  // not yet past the move distance
    world.StepFrame();
    EXPECT_EQ(world.FindObjectsOfType<TreeGlow>().size(), 1u);

    // This step is only about 1.4 long, less than the 5 that left nothing, so the distance adds up
    // from where the glow started: about 6.1 by now.
    o.transform().SetPosition({6, 1, 0});
    world.StepFrame();
    const auto glows = world.FindObjectsOfType<TreeGlow>();
    ASSERT_EQ(glows.size(), 2u);
    // The order in which the two are found is not relied on.
    TreeGlow& copy = *(glows[0] == &glow ? glows[1] : glows[0]);
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_TRUE(engine::Approximately(copy.transform().position(), Vector3(6, 1, 0)));
    EXPECT_EQ(copy.sceneObject().GetInChildren<InkDestroy>(true), nullptr);
    EXPECT_EQ(copy.sceneObject().Get<engine::Collider>(), nullptr);
    EXPECT_EQ(copy.sceneObject().Get<engine::Rigidbody>(), nullptr);
    // With this off the copy does not leave copies of its own, and with the forced update on, its
    // closing request is a forced one, as in the table above.
    EXPECT_FALSE(copy.removeInkWhileMoving);
    EXPECT_TRUE(copy.forceCacheUpdate);
    // With the glow about 3 wide, the copy starts near 2.5, midway between the glow's first scale
    // and its present one. It grows to the present 3, not to the 4 the glow is heading for, in
    // half the glow's time.
    const Vector3 halfway = (Vector3(2, 2, 1) + o.transform().localScale()) * 0.5f;
    EXPECT_TRUE(engine::Approximately(copy.transform().localScale(), halfway));
    EXPECT_TRUE(engine::Approximately(copy._originalScale, halfway));
    EXPECT_FLOAT_EQ(copy.growTime, glow.growTime / 2);
    ASSERT_TRUE(copy.targetScale);
    EXPECT_TRUE(engine::Approximately(*copy.targetScale, o.transform().lossyScale()));
    EXPECT_TRUE(patch.needCacheUpdate() && patch.forcedCacheUpdate()) << "a forced re-read at once";

    // Moved on past the ink, it leaves nothing more.
    o.transform().SetPosition({30, 1, 0});
    // The glow has moved 24 more, far enough for another copy, but x 30 is outside the ink. The
    // count of two also shows that the first copy is still there.
    world.StepFrame();
    EXPECT_EQ(world.FindObjectsOfType<TreeGlow>().size(), 2u);
}

}  // namespace
}  // namespace game
