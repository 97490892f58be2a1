/*
 * Runs the visibility components frame by frame in a TestWorld and checks the colours, light
 * levels and active states they leave behind. A test builds its objects, sets a component's fields
 * inside AddWith or straight after adding it, and in nearly all cases steps the world by a chosen
 * frame time before it looks. Because the clock moves by those steps alone, timings can be worked
 * out by hand. Trigger entries, exits and deaths are not simulated: the tests call the handlers
 * themselves. ColorOf and ClothScene::alpha read the result from the renderer's shared material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/cloth.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "game/actors/player.hpp"
#include "game/world/visibility/alpha_clipsafe.hpp"
#include "game/world/visibility/cloth_fade.hpp"
#include "game/world/visibility/fade_by_player_pos.hpp"
#include "game/world/visibility/flash_color.hpp"
#include "game/world/visibility/fog_level1.hpp"
#include "game/world/visibility/strobe_light.hpp"
#include "game/world/visibility/toggled_nest.hpp"
#include "game/world/visibility/trigger_toggle_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

using engine::Color;

// Reads the renderer's shared material, so a fade shows here only if it reaches that material. The
// object must carry a MeshRenderer, as the pointer from Get is used without a check.
Color ColorOf(engine::SceneObject& o) { return o.Get<engine::MeshRenderer>()->sharedMaterial()->color(); }

// Three flashes in 0.6 s make 0.1 s of red and 0.1 s of the default colour each. The samples fall
// at 0.05, 0.15, 0.5 and 0.6 s of stepped time, counted from before the frame that picks up the
// trigger.
TEST(FlashColor, ThreeFlashesTakeSixTenthsOfASecondAndEndOnTheDefaultColour) {
    engine::TestWorld world;
    auto& boss = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Boss");
    auto& flash =
        boss.AddWith<FlashColor>([](FlashColor& f) { f.defaultColor = Color(0.5f, 0.5f, 0.5f, 1); });
    flash.trigger = true;
    world.StepFrame(0.05f);
    // The component clears its own trigger when it starts, so one request gives one run of
    // flashes.
    EXPECT_FALSE(flash.trigger);
    EXPECT_EQ(ColorOf(boss), Color(1, 0, 0, 1));
    world.StepSeconds(0.1f, 0.05f);
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1)) << "back between flashes";
    world.StepSeconds(0.35f, 0.05f);  // 0.5 s in: the third flash
    EXPECT_EQ(ColorOf(boss), Color(1, 0, 0, 1));
    world.StepSeconds(0.1f, 0.05f);  // 0.6 s: done
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1));
    // Another half second without a new trigger would show a fourth flash if the sequence
    // repeated.
    world.StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(ColorOf(boss), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(StrobeLight, DarkestHalfWayThroughEachPulseAndRestoredWhenStopped) {
    engine::TestWorld world;
    auto& lamp = world.CreateObject("Lamp");
    auto& light = lamp.AddWith<engine::Light>([](engine::Light& l) { l.intensity = 2; });
    auto& other =
        world.CreateObject("Other").AddWith<engine::Light>([](engine::Light& l) { l.intensity = 1; });
    // `other` hangs on its own object, because the strobe switches off the whole object of a light
    // in disableLights. The lamp that carries the strobe has to stay active.
    auto& strobe = lamp.AddWith<StrobeLight>([&](StrobeLight& s) { s.disableLights = {&other}; });
    world.StepFrame(0.1f);
    strobe.StobeOn();
    // Half way through a pulse of one second the light is down to a tenth of its starting
    // intensity: 2 becomes 0.2. The colour reaches darkColor at the same moment.
    world.StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(light.intensity, 0.2f, 1e-4f) << "half a second into the pulse";
    EXPECT_NEAR(light.color.g, strobe.darkColor().g, 1e-4f);
    world.StepSeconds(0.5f, 0.1f);
    EXPECT_NEAR(light.intensity, 2.0f, 1e-4f) << "back up at the end of the pulse";
    // 3.5 s have now passed since StobeOn, which is past the three seconds of dimming and also
    // half way through a pulse. The lamp is therefore dark when strobeOn is cleared, and the 2.0
    // expected below must come from restoring it.
    world.StepSeconds(2.5f, 0.1f);
    EXPECT_FALSE(other.sceneObject().activeSelf()) << "dimmed out in three seconds, then switched off";
    strobe.strobeOn = false;
    world.StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
}

// A torn banner as content hangs one: a skinned mesh with its cloth on a child of the fading object,
// and the player near by.
struct ClothScene {
    // Must stay the first member: the references below are initialised in order of declaration
    // from objects this world creates, and the world is destroyed after them.
    engine::TestWorld world;
    engine::SceneObject& banner = world.CreateObject("Cloth");
    engine::SceneObject& sheet = world.CreateObject("Sheet");
    engine::SkinnedMeshRenderer& skin = sheet.Add<engine::SkinnedMeshRenderer>();
    engine::Cloth& cloth = sheet.Add<engine::Cloth>();
    engine::SceneObject& playerObject = world.CreateObject("Player");
    engine::CapsuleCollider& playerCapsule = playerObject.Add<engine::CapsuleCollider>();
    // A capsule that is not the player's. The constructor puts it in the cloth's list so that a
    // test can see the list replaced, not merely added to.
    engine::CapsuleCollider& stray = world.CreateObject("Post").Add<engine::CapsuleCollider>();

    ClothScene() {
        sheet.transform().SetParent(&banner.transform(), false);
        skin.sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
        skin.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", Color::white()));
        cloth.capsuleColliders.emplace_back(&stray);
        playerObject.Add<Player>();
    }
    float alpha() const { return skin.sharedMaterial()->color().a; }
};

TEST(ClothFade, GoneSevenSecondsAfterTearingItsSimulationFadingWithTheColour) {
    ClothScene s;
    auto& fade = s.banner.Add<ClothFade>();
    // Turns false once the banner is destroyed, so the end of the fade can be checked without
    // touching `fade` or the banner, whose references are dangling by then.
    const engine::Ref<engine::SceneObject> alive(&s.banner);
    s.world.StepFrame(0.1f);
    EXPECT_FALSE(fade.isTorn());
    EXPECT_EQ(s.cloth.capsuleColliders, (std::vector<engine::Ref<engine::CapsuleCollider>>{&s.playerCapsule}))
        << "the cloth meets the player's capsule only";
    fade.Fade();
    s.world.StepFrame(0.1f);
    EXPECT_TRUE(fade.isTorn());
    // About 4.9 s after tearing, just short of the 5 s for which the torn cloth hangs unchanged.
    // The colour then fades from 5 s to 7 s.
    s.world.StepSeconds(4.8f, 0.1f);
    EXPECT_FALSE(fade.isFading());
    EXPECT_FLOAT_EQ(s.alpha(), 1.0f);
    EXPECT_FALSE(s.cloth.fading());
    EXPECT_FLOAT_EQ(s.cloth.simulationWeight(), 1.0f) << "hanging torn, still simulated in full";
    // One of the two fading seconds is over, so alpha is near 0.5. A frame of 0.1 s moves it by
    // 0.05, and the tolerance of 0.06 allows for the fade starting one frame earlier or later.
    s.world.StepSeconds(1.1f, 0.1f);  // 6 s after tearing: half way through the fade
    ASSERT_TRUE(fade.isFading());
    ASSERT_TRUE(alive);
    EXPECT_NEAR(s.alpha(), 0.5f, 0.06f);
    EXPECT_TRUE(s.cloth.fading());
    // One second out of 30 leaves a weight of about 0.967. The cloth is destroyed with most of its
    // simulation weight left, since the colour fade ends long before the 30 s do.
    EXPECT_NEAR(s.cloth.simulationWeight(), 1 - 1.0f / 30, 0.01f) << "the simulation fades over 30 s";
    s.world.StepSeconds(0.8f, 0.1f);
    EXPECT_TRUE(alive);
    s.world.StepSeconds(0.3f, 0.1f);
    EXPECT_FALSE(alive) << "destroyed 7 s after tearing";
}

TEST(ClothFade, TornAtStartWithoutTheTearSoundAndTornOnceByThePlayer) {
    ClothScene s;
    // playOnAwake is off so that the mixer's history can hold nothing but a tear sound.
    s.banner.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    auto tear = engine::AudioClip::Tone("tear", 300, 0.2f);
    auto& early = s.banner.AddWith<ClothFade>([&](ClothFade& f) {
        f.fadeOnStart = true;
        f.tearSound = tear;
    });
    s.world.StepFrame(0.1f);
    EXPECT_TRUE(early.isTorn());
    EXPECT_TRUE(s.world.system<engine::AudioMixer>().history().empty());

    auto& other = s.world.CreateObject("Flag");
    other.AddWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    auto& late = other.AddWith<ClothFade>([&](ClothFade& f) { f.tearSound = tear; });
    // Gives the new component its first frame before any trigger reaches it.
    s.world.StepFrame(0.1f);
    auto& post = s.world.CreateObject("Post2").Add<engine::BoxCollider>();
    late.OnTriggerEnter(post);  // not the player
    s.world.StepFrame(0.1f);
    EXPECT_FALSE(late.isTorn());
    // The tag is set only now. Entry by the untagged post had to leave the cloth whole, and entry
    // by a collider tagged "Player" has to tear it.
    s.playerObject.tag = "Player";
    late.OnTriggerEnter(s.playerCapsule);
    // A second entry before the next frame must not start a second tear; the history size of 1
    // below proves it. That check is an ASSERT because the line after it reads element 0.
    late.OnTriggerEnter(s.playerCapsule);
    s.world.StepFrames(2, 0.1f);
    EXPECT_TRUE(late.isTorn());
    ASSERT_EQ(s.world.system<engine::AudioMixer>().history().size(), 1u) << "the tear sounds once";
    EXPECT_EQ(s.world.system<engine::AudioMixer>().history()[0].clip, "tear");
}

// The target is the depth between player and tree divided by the opaque distance: (30 - 10) / 40 =
// 0.5. The material does not jump there but moves 0.1 in each frame of 0.1 s, from 1 to 0.9, then
// to 0.6 after three more.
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
    // With the tree at depth 10, the player at 10 gives 0 / 40, raised to the floor of 0.33. At
    // -30 the distance is 40 behind, so 1. At -5 it is 15 behind: 15 / 40 = 0.375 by its size, or
    // fully opaque when negative deltas are ignored. At 90 the ratio is 2, held at 1.
    const Row rows[] = {
        {10, false, 0.33f}, {-30, false, 1.0f}, {-5, true, 1.0f}, {-5, false, 0.375f}, {90, false, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.playerZ);
        fade.ignoreNegativeDelta = r.ignoreNegative;
        playerObject.transform().SetPosition({0, 0, r.playerZ});
        // One frame is enough, because targetAlpha is the aim itself and not the eased alpha of
        // the material.
        world.StepFrame(0.1f);
        EXPECT_FLOAT_EQ(fade.targetAlpha(), r.target);
    }
}

// The object has no renderer at all. The component must get through its frames with an empty list
// and stay enabled.
TEST(FadeByPlayerPos, NothingToFadeIsNoFault) {
    engine::TestWorld world;
    world.CreateObject("Player").Add<Player>();
    auto& empty = world.CreateObject("Empty").Add<FadeByPlayerPos>();
    world.StepFrames(3);
    EXPECT_TRUE(empty.enabled());
}

// A nest with a creature sitting in it.
class TestNest : public ToggledNest {
public:
    engine::Ref<engine::SceneObject> hatched;
    // Gives the toggle the creature to switch together with the nest, or null when `hatched`
    // refers to nothing.
    engine::SceneObject* hatchedObject() const override { return hatched.get(); }
};

// Both settings run the same steps in a fresh world, with the expected states mirrored. Setting
// the state matters because the player can enter twice, or die inside and then leave: a flip would
// undo the first change on the second event.
TEST(TriggerToggleRenderer, EntryAndExitOrDeathSetTheStateInsteadOfFlippingIt) {
    for (bool visibleOnEnter : {true, false}) {
        SCOPED_TRACE(visibleOnEnter ? "visible on enter" : "hidden on enter");
        engine::TestWorld world;
        auto& playerObject = world.CreateObject("Player");
        playerObject.tag = "Player";
        auto& player = playerObject.Add<Player>();
        auto& body = playerObject.Add<engine::BoxCollider>();
        auto& bird = world.CreateObject("Bird");
        auto& nestObject = world.CreateObject("Nest");
        auto& nest = nestObject.Add<TestNest>();
        nest.hatched = &bird;
        auto& statue = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Statue");
        auto& volume =
            world.CreateObject("Volume").AddWith<TriggerToggleRenderer>([&](TriggerToggleRenderer& t) {
                t.visibleOnEnter = visibleOnEnter;
                t.toggleRenderers = {statue.Get<engine::MeshRenderer>()};
                t.toggleNests = {&nest};
            });
        world.StepFrame();
        // Statue, bird and nest must agree at each step, so the nest's state can stand for all
        // three in the checks below.
        auto shown = [&] {
            EXPECT_EQ(statue.Get<engine::MeshRenderer>()->enabled(), nestObject.activeSelf());
            EXPECT_EQ(bird.activeSelf(), nestObject.activeSelf());
            return nestObject.activeSelf();
        };
        // Before anyone enters, the first frame has already put things in the outside state, the
        // opposite of visibleOnEnter.
        EXPECT_EQ(shown(), !visibleOnEnter);
        volume.OnTriggerEnter(body);
        EXPECT_EQ(shown(), visibleOnEnter) << "walked in";
        volume.OnTriggerEnter(body);  // a second collider of the player entering
        EXPECT_EQ(shown(), visibleOnEnter);
        // Calls the subscribed handlers directly, so the volume hears of a death without the
        // player going through one.
        for (const auto& handler : player.OnDeath) handler();
        EXPECT_EQ(shown(), !visibleOnEnter) << "died inside";
        volume.OnTriggerExit(body);  // the body leaves the volume after death
        EXPECT_EQ(shown(), !visibleOnEnter);
        world.Destroy(volume.sceneObject());
        world.StepFrame();
        // The volume must take its handler off the player when it is destroyed; otherwise a later
        // death would call into an object that is gone.
        EXPECT_TRUE(player.OnDeath.empty());
    }
}

// At depth 72.5 the pillar is half way up the ramp between the near and far distances, so its
// alpha is the mean of the floor 64/255 and 1, about 0.625.
TEST(AlphaClipsafe, FadesByDepthFromTheNearPlaneOrThePlayer) {
    engine::TestWorld world;
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.Add<engine::Camera>();
    cam.transform().SetPosition({0, 0, -camera.nearClipPlane});  // the near plane at depth 0
    auto& pillar = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Pillar");
    auto& ignored = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Ivy");
    ignored.transform().SetParent(&pillar.transform(), false);
    pillar.transform().SetPosition({0, 0, 72.5f});
    auto& fade = pillar.AddWith<AlphaClipsafe>(
        [&](AlphaClipsafe& a) { a.ignoreRenderers = {ignored.Get<engine::MeshRenderer>()}; });
    world.StepFrame();
    // The ivy is a child of the pillar and would be faded with it, but ignoreRenderers takes it
    // out of the count and leaves its alpha at 1.
    EXPECT_EQ(fade.rendererCount(), 1);
    EXPECT_TRUE(world.log().Contains("AlphaClipsafe: 1 renderers"));
    EXPECT_NEAR(ColorOf(pillar).a, (64 / 255.0f + 1) / 2, 1e-4f);
    EXPECT_FLOAT_EQ(ColorOf(ignored).a, 1.0f);

    auto& playerObject = world.CreateObject("Player");
    playerObject.Add<Player>();
    playerObject.transform().SetPosition({0, 0, -10});
    // Depth is now measured from the player, so the camera no longer matters. From -10 the pillar
    // is 82.5 away and opaque; from 5 it is 67.5 away and at the floor of 64/255.
    fade.basedOnPlayer = true;
    world.StepFrame();
    EXPECT_FLOAT_EQ(ColorOf(pillar).a, 1.0f) << "82.5 behind the player";
    playerObject.transform().SetPosition({0, 0, 5});
    world.StepFrame();
    EXPECT_NEAR(ColorOf(pillar).a, 64 / 255.0f, 1e-4f);
}

// Equal near and far distances, or an opaque distance of 0, make each fade a step at that distance
// instead of a division by zero: the alpha written stays a number, whatever the depth.
TEST(AlphaClipsafe, EqualNearAndFarDistancesFadeInOneStep) {
    engine::TestWorld world;
    auto& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.Add<engine::Camera>();
    cam.transform().SetPosition({0, 0, -camera.nearClipPlane});  // the near plane at depth 0
    auto& pillar = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Pillar");
    auto& fade = pillar.AddWith<AlphaClipsafe>([](AlphaClipsafe& a) { a.nearDistance = a.farDistance = 70; });
    // Depth 70 itself still belongs to the faded side, and 70.01 is already opaque. A plain ramp
    // would divide 0 by 0 at exactly 70.
    const std::pair<float, float> rows[] = {{50, 64 / 255.0f}, {70, 64 / 255.0f}, {70.01f, 1}, {90, 1}};
    for (auto [depth, alpha] : rows) {
        SCOPED_TRACE(depth);
        pillar.transform().SetPosition({0, 0, depth});
        world.StepFrame();
        EXPECT_NEAR(ColorOf(pillar).a, alpha, 1e-4f);
        EXPECT_FALSE(std::isnan(fade.alpha()));
    }
}

TEST(FadeByPlayerPos, AnOpaqueDistanceOfZeroLeavesEverythingOpaque) {
    engine::TestWorld world;
    auto& tree = engine::CreatePrimitive(world, engine::PrimitiveType::Cube, "Tree");
    tree.transform().SetPosition({0, 0, 10});
    auto& fade = tree.AddWith<FadeByPlayerPos>([](FadeByPlayerPos& f) { f.minOpaqueDistance = 0; });
    auto& playerObject = world.CreateObject("Player");
    playerObject.Add<Player>();
    // At 10 both the depth difference and the opaque distance are 0. The expected alpha is 1, not
    // the floor of 0.33 that the same position gives with a distance of 40.
    for (float z : {10.0f, 30.0f, -5.0f}) {  // level with the tree, in front, behind
        SCOPED_TRACE(z);
        playerObject.transform().SetPosition({0, 0, z});
        world.StepFrame(0.1f);
        EXPECT_FLOAT_EQ(fade.targetAlpha(), 1.0f);
        EXPECT_FLOAT_EQ(ColorOf(tree).a, 1.0f);
    }
}

TEST(FogLevel1, AlphaFollowsAFractionOfTheStartingAlpha) {
    engine::TestWorld world;
    auto& fog = engine::CreatePrimitive(world, engine::PrimitiveType::Quad, "Fog");
    // The colour is set before FogLevel1 is added, so 0.8 is the starting alpha that it scales.
    fog.Get<engine::MeshRenderer>()->sharedMaterial()->SetColor(Color(0.9f, 0.9f, 1, 0.8f));
    auto& level = fog.Add<FogLevel1>();
    // Reaches the method by its name; the alpha becomes 0.8 * 0.5 = 0.4 at once, without a frame
    // being stepped.
    EXPECT_TRUE(level.Call("ChangeAlpha", 0.5f));
    EXPECT_EQ(ColorOf(fog), Color(0.9f, 0.9f, 1, 0.4f));
    // Back to 0.8 and not 0.4: the fraction applies to the starting alpha, so calls do not build
    // on each other.
    level.ChangeAlpha(1);
    EXPECT_FLOAT_EQ(ColorOf(fog).a, 0.8f);
}

}  // namespace
}  // namespace game
