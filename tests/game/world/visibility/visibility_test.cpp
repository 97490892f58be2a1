#include <gtest/gtest.h>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/player.hpp"
#include "game/world/visibility/cloth_fade.hpp"
#include "game/world/visibility/fade_by_player_pos.hpp"
#include "game/world/visibility/flash_color.hpp"
#include "game/world/visibility/strobe_light.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Color;

Color ColorOf(engine::SceneObject& o) { return o.Get<engine::MeshRenderer>()->sharedMaterial()->color(); }

TEST(FlashColor, ThreeFlashesTakeSixTenthsOfASecondAndEndOnTheDefaultColour) {
    engine::TestWorld world;
    auto& boss = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Boss");
    auto& flash =
        boss.AddWith<FlashColor>([](FlashColor& f) { f.defaultColor = Color(0.5f, 0.5f, 0.5f, 1); });
    flash.trigger = true;
    world.StepFrame(0.05f);
    EXPECT_FALSE(flash.trigger);
    EXPECT_EQ(ColorOf(boss), Color(1, 0, 0, 1));
    world.StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1)) << "back between flashes";
    world.StepSeconds(0.35f, 0.05f);  // 0.5 s in: the third flash
    EXPECT_EQ(ColorOf(boss), Color(1, 0, 0, 1));
    world.StepSeconds(0.1f, 0.05f);  // 0.6 s: done
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1));
    world.StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(StrobeLight, DarkestHalfWayThroughEachPulseAndRestoredWhenStopped) {
    engine::TestWorld world;
    auto& lamp = world.CreateObject("Lamp");
    auto& light = lamp.AddWith<engine::Light>([](engine::Light& l) { l.intensity = 2; });
    auto& other =
        world.CreateObject("Other").AddWith<engine::Light>([](engine::Light& l) { l.intensity = 1; });
    auto& strobe = lamp.AddWith<StrobeLight>([&](StrobeLight& s) { s.disableLights = {&other}; });
    world.StepFrame(0.1f);
    strobe.StobeOn();
    world.StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(light.intensity, 0.2f, 1e-4f) << "half a second into the pulse";
    EXPECT_NEAR(light.color.g, strobe.darkColor().g, 1e-4f);
    world.StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(light.intensity, 2.0f, 1e-4f) << "back up at the end of the pulse";
    world.StepSeconds(2.5f, 0.1f);
    EXPECT_FALSE(other.sceneObject().activeSelf()) << "dimmed out in three seconds, then switched off";
    strobe.strobeOn = false;
    world.StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
}

TEST(ClothFade, GoneSevenSecondsAfterTearingHavingFadedForTheLastTwo) {
    engine::TestWorld world;
    auto& cloth = engine::CreatePrimitive(world, engine::PrimitiveType::Quad, "Cloth");
    auto& fade = cloth.Add<ClothFade>();
    const engine::Ref<engine::SceneObject> alive(&cloth);
    world.StepFrame(0.1f);
    EXPECT_FALSE(fade.isTorn());
    fade.Fade();
    world.StepFrame(0.1f);
    EXPECT_TRUE(fade.isTorn());
    world.StepSeconds(4.8f, 0.1f);
    EXPECT_FALSE(fade.isFading());
    EXPECT_FLOAT_EQ(ColorOf(cloth).a, 1.0f);
    world.StepSeconds(1.1f, 0.1f);  // 6 s after tearing: half way through the fade
    ASSERT_TRUE(fade.isFading());
    ASSERT_TRUE(alive);
    EXPECT_NEAR(ColorOf(cloth).a, 0.5f, 0.06f);
    world.StepSeconds(0.8f, 0.1f);
    EXPECT_TRUE(alive);
    world.StepSeconds(0.3f, 0.1f);
    EXPECT_FALSE(alive) << "destroyed 7 s after tearing";
}

TEST(FadeByPlayerPos, AimsByThePlayersDepthAndEasesMaterialsThere) {
    engine::TestWorld world;
    auto& tree = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Tree");
    tree.transform().SetPosition({0, 0, 10});
    auto& fade = tree.Add<FadeByPlayerPos>();
    auto& playerObject = world.CreateObject("Player");
    playerObject.transform().SetPosition({0, 0, 30});
    playerObject.Add<Player>();
    world.StepFrame(0.1f);
    EXPECT_FLOAT_EQ(fade.targetAlpha(), 0.5f) << "20 in front of 40";
    EXPECT_NEAR(ColorOf(tree).a, 0.9f, 1e-4f) << "one unit per second";
    world.StepSeconds(0.3f, 0.1f);
    EXPECT_NEAR(ColorOf(tree).a, 0.6f, 1e-4f);
    world.StepFrame(0.1f);
    EXPECT_FLOAT_EQ(ColorOf(tree).a, 0.5f) << "snapped once within 0.1";

    struct Row {
        float playerZ;
        bool ignoreNegative;
        float target;
    };
    const Row rows[] = {
        {10, false, 0.33f}, {-30, false, 1.0f}, {-5, true, 1.0f}, {-5, false, 0.375f}, {90, false, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.playerZ);
        fade.ignoreNegativeDelta = r.ignoreNegative;
        playerObject.transform().SetPosition({0, 0, r.playerZ});
        world.StepFrame(0.1f);
        EXPECT_FLOAT_EQ(fade.targetAlpha(), r.target);
    }
}

TEST(FadeByPlayerPos, NothingToFadeIsNoFault) {
    engine::TestWorld world;
    world.CreateObject("Player").Add<Player>();
    auto& empty = world.CreateObject("Empty").Add<FadeByPlayerPos>();
    world.StepFrames(3);
    EXPECT_TRUE(empty.enabled());
}

}  // namespace
}  // namespace game
