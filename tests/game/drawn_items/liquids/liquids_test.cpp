/*
 * Runs the Liquids object against stub patches whose water rectangle and touch answer each test
 * sets, then reads back which questions got through to them. The patches sit below the Liquids
 * object, and calls made on that object fan out to them. Two gates decide whether a question
 * reaches a patch: the first second of world time must have passed, and the patch's renderer must
 * be enabled. Bounds requests and shader changes are tried on scenes that have not been stepped,
 * so they do not wait for that second.
 */
#include "game/drawn_items/liquids/liquids.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shader.hpp"
#include "game/actors/stickman.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {
using engine::Vector3;

// A patch kind for the tests: water inside one rectangle of the ground plane, every point it is
// asked about noted, and a stickman check that answers as told.
class PondPatch : public LiquidPatch {
public:
    // The minimum 1 lies above the maximum 0, so no coordinate can pass both comparisons in
    // IsWater.
    float minX = 1, minZ = 1, maxX = 0, maxZ = 0;  // dry until given a rectangle
    bool touches = false;
    std::vector<Vector3> asked;
    int stickmanChecks = 0;

    bool IsWater(Vector3 p, float) override {
        // Noted before the answer is worked out, so dry points are logged too and the log shows
        // the full sampling order.
        asked.push_back(p);
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
    bool CheckCollision(Stickman&) override {
        // Counted whatever the answer, which lets a test tell a patch that said no from one that
        // was skipped.
        ++stickmanChecks;
        return touches;
    }
};

// The liquids object with patches below it, each with a renderer, and a figure on a body.
struct LiquidsScene {
    // Declared first because root is created from it in its own initializer, and members are
    // initialized in declaration order.
    engine::TestWorld world;
    engine::SceneObject& root = world.CreateObject("Liquids");
    std::vector<PondPatch*> patches;
    Liquids* liquids = nullptr;
    Stickman* figure = nullptr;

    explicit LiquidsScene(int patchCount, LiquidType type = LiquidType::Water) {
        for (int i = 0; i < patchCount; ++i) {
            auto& o = world.CreateObject("Patch" + std::to_string(i));
            o.transform().SetParent(&root.transform());
            o.AddWith<engine::MeshRenderer>([](engine::MeshRenderer& r) {
                r.SetSharedMaterial(
                    std::make_shared<engine::Material>(engine::Shader::Find("Engine/Textured")));
            });
            patches.push_back(&o.AddWith<PondPatch>([&](PondPatch& p) { p.type = type; }));
        }
        // Added after the patches are parented, so they already sit below the root when this
        // component arrives.
        liquids = &root.Add<Liquids>();
        auto& player = world.CreateObject("Figure");
        player.Add<engine::CapsuleCollider>();
        // Without gravity the figure does not fall while a test steps the world.
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetUseGravity(false); });
        figure = &player.Add<Stickman>();
    }
    // Past the first second; the checks the figure's own steps made meanwhile are forgotten.
    void BecomeReady() {
        world.StepSeconds(1.05f);
        for (auto* p : patches) {
            p->stickmanChecks = 0;
            p->asked.clear();
        }
    }
};

TEST(Liquids, AnswerNothingAndTouchNobodyForTheFirstSecond) {
    LiquidsScene s(1);
    PondPatch& pond = *s.patches[0];
    // The pond covers the origin and would report a touch, so the false answers below come from
    // the waiting period and not from a dry patch.
    pond.minX = -1, pond.maxX = 1, pond.minZ = -1, pond.maxZ = 1;
    pond.touches = true;
    EXPECT_EQ(Liquids::instance.get(), s.liquids);
    EXPECT_EQ(engine::Ask<LiquidQueries>(), s.liquids);

    s.world.StepSeconds(0.9f);
    EXPECT_FALSE(s.liquids->ready);
    EXPECT_FALSE(s.liquids->IsWater({0, 0, 0}, 0.3f));
    EXPECT_FALSE(s.liquids->IsAdjacentToWater({0, 0, 0}, 1));
    EXPECT_FALSE(s.liquids->CheckCollision(*s.figure));
    EXPECT_TRUE(pond.asked.empty());
    EXPECT_EQ(pond.stickmanChecks, 0);

    // 0.9 + 0.15 = 1.05 s, just past the wait.
    s.world.StepSeconds(0.15f);
    EXPECT_TRUE(s.liquids->ready);
    EXPECT_TRUE(s.liquids->IsWater({0, 0, 0}, 0.3f));
    EXPECT_TRUE(s.liquids->CheckCollision(*s.figure));

    s.world.Destroy(s.root);
    s.world.StepFrame();
    EXPECT_FALSE(Liquids::instance);
    EXPECT_EQ(s.world.providers().Find<LiquidQueries>(), nullptr);
}

// The samples go round the point from +z anticlockwise seen from above, and stop at the first water.
TEST(Liquids, AdjacentWaterSamplesThePointThenItsEightNeighboursInOrder) {
    struct Case {
        std::string name;
        float minX, minZ, maxX, maxZ;
        bool expected;
        int samples;
    };
    // The samples lie 2 units out. The rectangle from 1.5 to 2.5 holds just (2, 0, 2), the ninth
    // sample; the one with x from -2.5 to -1.5 and z around 0 holds (-2, 0, 0), the fourth. Water
    // from 5 to 6 is out of reach, so all nine are asked and the answer is false.
    const Case cases[] = {
        {"water at the point", -0.5f, -0.5f, 0.5f, 0.5f, true, 1},
        {"water only at +x +z", 1.5f, 1.5f, 2.5f, 2.5f, true, 9},
        {"water only at -x", -2.5f, -0.5f, -1.5f, 0.5f, true, 4},
        {"water only farther away", 5, 5, 6, 6, false, 9},
    };
    // The distance is applied to each axis, so corner samples are at (±2, ±2) and not on a circle
    // of radius 2.
    const std::vector<Vector3> order = {{0, 0, 0},  {0, 0, 2},  {-2, 0, 2}, {-2, 0, 0}, {-2, 0, -2},
                                        {0, 0, -2}, {2, 0, -2}, {2, 0, 0},  {2, 0, 2}};
    for (const auto& c : cases) {
        LiquidsScene s(1);
        s.BecomeReady();
        PondPatch& pond = *s.patches[0];
        pond.minX = c.minX, pond.minZ = c.minZ, pond.maxX = c.maxX, pond.maxZ = c.maxZ;
        EXPECT_EQ(s.liquids->IsAdjacentToWater({0, 0, 0}, 2), c.expected) << c.name;
        // Comparing with a prefix of the order checks both the sequence and the early stop.
        EXPECT_EQ(pond.asked, std::vector<Vector3>(order.begin(), order.begin() + c.samples)) << c.name;
    }
}

TEST(Liquids, EveryPatchOnScreenActsOnTheFigureUnlessItsBodyIsKinematic) {
    LiquidsScene s(3);
    s.BecomeReady();
    s.patches[0]->touches = true;
    s.patches[1]->renderer->SetEnabled(false);  // off screen
    // Unlike the water questions, this one does not stop at the first yes: patch 2 is still asked
    // after patch 0 has touched.
    EXPECT_TRUE(s.liquids->CheckCollision(*s.figure));
    EXPECT_EQ(s.patches[0]->stickmanChecks, 1);
    EXPECT_EQ(s.patches[1]->stickmanChecks, 0);
    EXPECT_EQ(s.patches[2]->stickmanChecks, 1) << "asked after the first one touched";

    s.patches[0]->touches = false;
    EXPECT_FALSE(s.liquids->CheckCollision(*s.figure));

    s.figure->rigidbody->SetKinematic(true);
    s.patches[0]->touches = true;
    EXPECT_FALSE(s.liquids->CheckCollision(*s.figure));
    // One check from each of the two earlier calls; the call with the kinematic body added none.
    EXPECT_EQ(s.patches[0]->stickmanChecks, 2);

    // An off-screen patch has no say in the water questions either.
    s.patches[1]->minX = -1, s.patches[1]->maxX = 1, s.patches[1]->minZ = -1, s.patches[1]->maxZ = 1;
    // Patches 0 and 2 are still dry, so only patch 1 could have answered yes here.
    EXPECT_FALSE(s.liquids->IsWater({0, 0, 0}, 0.3f));
}

TEST(Liquids, BoundsUpdatesKeepTheLongestCountdownAndTheLatestForcedFlag) {
    LiquidsScene s(2);
    PondPatch& onScreen = *s.patches[0];
    PondPatch& offScreen = *s.patches[1];
    offScreen.renderer->SetEnabled(false);

    s.liquids->RequestBoundsUpdate(0.5f, false);
    // The shorter 0.2 does not cut the pending 0.5 down.
    s.liquids->RequestBoundsUpdate(0.2f, false);
    EXPECT_TRUE(onScreen.needCacheUpdate());
    EXPECT_FLOAT_EQ(onScreen.cacheUpdateCounter(), 0.5f);
    EXPECT_FALSE(offScreen.needCacheUpdate()) << "a patch off screen ignores an unforced request";

    s.liquids->RequestBoundsUpdate(0.1f, true);
    EXPECT_TRUE(onScreen.forcedCacheUpdate());
    EXPECT_TRUE(offScreen.needCacheUpdate());
    EXPECT_TRUE(offScreen.forcedCacheUpdate());
    EXPECT_FLOAT_EQ(offScreen.cacheUpdateCounter(), 0.1f);

    // 0.7 exceeds the pending 0.5 and replaces it, while the flag is overwritten whichever
    // countdown is longer.
    s.liquids->RequestBoundsUpdate(0.7f, false);
    EXPECT_FALSE(onScreen.forcedCacheUpdate()) << "the latest request decides";
    EXPECT_FLOAT_EQ(onScreen.cacheUpdateCounter(), 0.7f);
    EXPECT_TRUE(offScreen.forcedCacheUpdate()) << "not asked, so unchanged";
}

TEST(Liquids, GraphicsQualityGivesEachPatchTheShaderOfItsLiquid) {
    struct Case {
        LiquidType type;
        QualityLevel quality;
        std::string shader;
    };
    // The last row casts 7, a quality outside the named ones used above it; the patches then keep
    // the Engine/Textured material the scene gave them.
    const Case cases[] = {
        {LiquidType::Water, QualityLevel::Beautiful, "Shaders/WaterShaderBeautiful"},
        {LiquidType::Water, QualityLevel::Normal, "Shaders/WaterShader"},
        {LiquidType::Ink, QualityLevel::Simple, "Shaders/InkShaderSimple"},
        {LiquidType::Lava, QualityLevel::Normal, "Shaders/LavaShader"},
        {LiquidType::Combined, QualityLevel::Beautiful, "Shaders/CombinedShaderBeautiful"},
        {LiquidType::Water, static_cast<QualityLevel>(7), "Engine/Textured"},
    };
    for (const auto& c : cases) {
        LiquidsScene s(2, c.type);
        s.liquids->SetGraphicsQuality(c.quality);
        for (auto* patch : s.patches) {
            EXPECT_EQ(patch->renderer->sharedMaterial()->shader()->name, c.shader) << c.shader;
        }
    }
}

}  // namespace
}  // namespace game
