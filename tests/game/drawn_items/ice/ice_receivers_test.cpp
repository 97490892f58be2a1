/*
 * Checks what two kinds of receiver do once ice reaches them. A waterfall freezes over 2 s: the
 * start colours of its falls cross-fade in the first second and the end colours in the second,
 * while the sprays stop one by one and the sound dies away. After that it switches on the pond and
 * the cutscene trigger. A fading object instead blends its colour to nothing and is gone just
 * after 1 s. Both begin with OnIced, and the waterfall can also be started by its iceTrigger flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/ice/iceable_fade.hpp"
#include "game/drawn_items/ice/iceable_waterfall.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

// A power of two, so adding frames brings no rounding: 64 of them make exactly 1 s, and the checks
// on either side of a limit can be a single frame apart.
constexpr float kFrame = 1.0f / 64;

// A waterfall with its two falls, four sprays, its ice bounds, a pond and a cutscene trigger waiting
// switched off, a collider it clears away and a sound.
struct Waterfall {
    // The world holds the objects, and the raw pointers below merely refer to them. A test that
    // destroys a part must not read through its pointer afterwards.
    engine::TestWorld world;
    IceableWaterfall* fall = nullptr;
    IceableBounds* iceable = nullptr;
    engine::LineRenderer *water = nullptr, *ice = nullptr;
    std::vector<engine::ParticleSystem*> sprays;
    engine::SceneObject *pond = nullptr, *trigger = nullptr, *blocker = nullptr;
    engine::AudioSource* sound = nullptr;

    Waterfall() {
        engine::SceneObject& root = world.CreateObject("Waterfall");
        auto child = [&](const std::string& name) -> engine::SceneObject& {
            engine::SceneObject& o = world.CreateObject(name);
            o.transform().SetParent(&root.transform(), false);
            return o;
        };
        water = &child("Water").Add<engine::LineRenderer>();
        // The ice starts with alpha 0 at both ends, so the alphas seen later come from the freeze.
        ice = &child("Ice").AddWith<engine::LineRenderer>(
            [](engine::LineRenderer& l) { l.startColor = l.endColor = engine::Color(1, 1, 1, 0); });
        // The sprays are children of the root and are not handed to the fall below. It gathers
        // them itself, which the first test confirms by counting four.
        for (int i = 0; i < 4; ++i)
            sprays.push_back(&child("Spray " + std::to_string(i)).Add<engine::ParticleSystem>());
        engine::SceneObject& bounds = child("Bounds");
        bounds.Add<engine::BoxCollider>();
        iceable = &bounds.Add<IceableBounds>();
        pond = &world.CreateObject("Pond");
        pond->SetActive(false);
        trigger = &world.CreateObject("Cutscene Trigger");
        trigger->SetActive(false);
        blocker = &world.CreateObject("Blocker");
        sound = &child("Sound").Add<engine::AudioSource>();
        // Added last, because its fields point at the parts made above.
        fall = &root.AddWith<IceableWaterfall>([&](IceableWaterfall& w) {
            w.waterFallRenderer = water;
            w.iceFallRenderer = ice;
            w.iceable = iceable;
            w.pond = pond;
            w.cutsceneTrigger = trigger;
            w.disableCollider = blocker;
            w.waterSound = sound;
        });
        world.StepFrame(kFrame);
    }
    // Sprays still emitting, from the `first` on.
    int Emitting(size_t first = 0) const {
        // Starting from `first` lets a test pass over a spray it has destroyed.
        int n = 0;
        for (size_t i = first; i < sprays.size(); ++i) n += sprays[i]->emissionEnabled;
        return n;
    }
    void Frames(int n) { world.StepFrames(n, kFrame); }
};

// Both ways of starting must give the same timeline. It is sampled on the last frame before a
// change and again on the next one, so an event a frame early or late fails.
TEST(IceableWaterfall, FreezesOverTwoSecondsWhetherIceReachedItOrTheContentTriggeredIt) {
    for (const bool byTrigger : {false, true}) {
        const std::string name = byTrigger ? "iceTrigger" : "ice drawn";
        Waterfall w;
        ASSERT_EQ(w.fall->waterParticles().size(), 4u);
        w.Frames(10);
        EXPECT_FALSE(w.fall->startedFreeze()) << name << ": nothing before the ice";
        if (byTrigger) {
            w.fall->iceTrigger = true;
        } else {
            w.iceable->OnIced();
        }
        // The sprays stop one at a time, just after 0.25, 0.5, 0.75 and 1 s.
        for (int k = 0; k < 4; ++k) {
            // The loop stops at frames 16, 32, 48 and 64 and then takes one more each time. The
            // first wait is 16 frames and the others 15, because the extra frame of the previous
            // round already counts.
            w.Frames(k == 0 ? 16 : 15);
            EXPECT_EQ(w.Emitting(), 4 - k) << name << " at " << (k + 1) * 0.25f << " s";
            w.Frames(1);
            EXPECT_EQ(w.Emitting(), 3 - k) << name << " just past " << (k + 1) * 0.25f << " s";
            if (k == 0) {
                EXPECT_FALSE(w.fall->iceTrigger) << name << ": the flag is cleared";
                // This holds for the flag as well, so a fall started by the content also marks its
                // bounds as iced.
                EXPECT_TRUE(w.iceable->iced) << name;
                EXPECT_FALSE(w.blocker->activeSelf()) << name;
            }
        }
        // The loop used 65 frames, so this reaches frame 96, or 1.5 s. The start colours finished
        // at 1 s and the end colours are halfway. The sound, already at 0.5 after half a second,
        // reached 0 at 1 s and must not go below it.
        w.Frames(96 - 65);
        EXPECT_NEAR(w.water->startColor.a, 0, 1e-5f) << name;
        EXPECT_NEAR(w.water->endColor.a, 0.5f, 1e-5f) << name;
        EXPECT_NEAR(w.ice->startColor.a, 1, 1e-5f) << name;
        EXPECT_NEAR(w.ice->endColor.a, 0.5f, 1e-5f) << name;
        EXPECT_FLOAT_EQ(w.sound->volume, 0) << name << ": the sound stops at silence";
        EXPECT_FALSE(w.pond->activeSelf()) << name;

        w.Frames(32);  // 2 s: not past it yet
        EXPECT_FALSE(w.fall->frozen()) << name;
        // Frame 129 is the first past 2 s, and the switches checked below have all happened by the
        // end of it.
        w.Frames(1);
        EXPECT_TRUE(w.fall->frozen()) << name;
        EXPECT_TRUE(w.pond->activeSelf()) << name;
        EXPECT_TRUE(w.trigger->activeSelf()) << name;
        EXPECT_FALSE(w.water->enabled()) << name;
        EXPECT_FALSE(w.sound->sceneObject().activeSelf()) << name;
        EXPECT_NEAR(w.ice->endColor.a, 1, 1e-5f) << name;
        w.Frames(1);
        EXPECT_TRUE(w.world.FindObjectsOfType<engine::ParticleSystem>(true).empty()) << name;
        EXPECT_TRUE(w.fall->waterParticles().empty()) << name;
    }
}

TEST(IceableWaterfall, HalfwayThroughEachSecondTheFallsAreHalfWayAndMissingPartsAreSkipped) {
    Waterfall w;
    w.iceable->OnIced();
    // Half a second in, the start colours are halfway and the end colours have not moved, as their
    // turn comes in the next second.
    w.Frames(32);
    EXPECT_NEAR(w.water->startColor.a, 0.5f, 1e-5f);
    EXPECT_NEAR(w.water->endColor.a, 1, 1e-5f);
    EXPECT_NEAR(w.ice->startColor.a, 0.5f, 1e-5f);
    EXPECT_NEAR(w.ice->endColor.a, 0, 1e-5f);
    EXPECT_NEAR(w.sound->volume, 0.5f, 1e-5f);

    // A waterfall with nothing but its ice bounds still freezes.
    engine::SceneObject& bare = w.world.CreateObject("Bare Fall");
    auto& bounds = bare.Add<IceableBounds>();
    // The falls, sound, pond, trigger and collider are left unset, so each step of the freeze has
    // to cope with a missing part.
    auto& fall = bare.AddWith<IceableWaterfall>([&](IceableWaterfall& f) { f.iceable = &bounds; });
    fall.iceTrigger = true;
    // One frame more than the 129 a full freeze takes.
    w.Frames(130);
    EXPECT_TRUE(fall.frozen());
}

TEST(IceableWaterfall, PartsDestroyedWhileItFreezesAreSkipped) {
    Waterfall w;
    w.iceable->OnIced();
    // 8 frames are 0.125 s, before the first spray is due to stop, so the destroyed spray is the
    // one whose turn comes next.
    w.Frames(8);
    w.world.Destroy(w.sprays[0]->sceneObject());
    w.world.Destroy(*w.pond);
    w.world.Destroy(w.sound->sceneObject());
    // Now at frame 28, past the first stop at 17 and before the second at 33. One turn is used up,
    // yet the three remaining sprays all still emit.
    w.Frames(20);
    EXPECT_EQ(w.fall->particlesDisabled(), 1) << "the gone spray still takes its turn";
    EXPECT_EQ(w.Emitting(1), 3);
    // Frame 148 is well past the end. The trigger must come on although the pond beside it is
    // gone.
    w.Frames(120);
    EXPECT_TRUE(w.fall->frozen());
    EXPECT_TRUE(w.trigger->activeSelf());
}

// The blend starts from the colour of the previous frame instead of the original one, so the fade
// runs ahead of a straight line.
TEST(IceableFade, BlendsFromItsLastColourAndIsGoneJustAfterASecond) {
    engine::TestWorld world;
    engine::SceneObject& thicket = world.CreateObject("Thicket");
    thicket.Add<engine::BoxCollider>();
    auto& renderer = thicket.Add<engine::MeshRenderer>();
    renderer.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color(1, 1, 1, 1)));
    auto& fade = thicket.Add<IceableFade>();
    world.StepFrame(kFrame);
    EXPECT_EQ(fade.renderer.get(), &renderer);
    world.StepFrames(5, kFrame);
    EXPECT_FLOAT_EQ(renderer.material()->color().a, 1) << "nothing before the ice";

    fade.OnIced();
    EXPECT_TRUE(fade.iced);
    world.StepFrames(2, kFrame);
    // After two frames the alpha is 63/64 times 62/64, about 0.954, where a straight fade would
    // give 0.969.
    EXPECT_NEAR(renderer.material()->color().a, (1 - 1 / 64.0f) * (1 - 2 / 64.0f), 1e-5f);
    world.StepFrames(62, kFrame);  // exactly 1 s
    // The component is looked up through the world, since `fade` must not be used once the object
    // has gone. At exactly 1 s it is still there, and the next frame removes it.
    ASSERT_NE(world.Find<IceableFade>(), nullptr);
    world.StepFrame(kFrame);
    EXPECT_EQ(world.Find<IceableFade>(), nullptr);
}

}  // namespace
}  // namespace game
