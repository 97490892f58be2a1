// Dynamite and its plunger, on real drawn wires where the wiring matters.
#include "game/world/machines/dynamite.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/machines/dynamite_box.hpp"
#include "tests/game/drawn_items/power/power_fixture.hpp"

namespace power_test {
namespace {

using game::Dynamite;
using game::DynamiteBox;
using game::ToolType;

// Counts runs of a stick's call list. The list finds the method by the text "Count", which must
// match the name registered here.
struct Blasts : engine::Component {
    int count = 0;
    void Count() { ++count; }
    static void RegisterEntryPoints(engine::EntryPoints<Blasts> e) { e.add("Count", &Blasts::Count); }
};

// Builds sticks and a plunger in a power scene. It is a plain struct, not a test fixture, so a
// test can also create a fresh one for each case of a loop.
struct DynamiteScene : PowerScene {
    Dynamite& Stick(Vector3 at, const char* rockName = "Rock") {
        engine::SceneObject& rock = world.CreateObject(rockName);
        engine::SceneObject& blast = world.CreateObject("Blast");
        // The blast starts hidden, so finding it active later shows that the stick really went
        // off.
        blast.SetActive(false);
        engine::SceneObject& o = Solid("Dynamite", at, game::LayerConstants::Wireable);
        o.tag = "Dynamite";
        return o.AddWith<Dynamite>([&](Dynamite& d) {
            // The stick takes the same green power as the plunger's box, so one green wire can
            // join them.
            d.powerType = PowerType::Green;
            d.input = true;
            d.rocks = {rock};
            d.particles = blast;
        });
    }
    DynamiteBox* plunger = nullptr;
    Wireable* plungerBox = nullptr;
    engine::SceneObject* bounds = nullptr;
    engine::SceneObject* fizzle = nullptr;

    // A green source with the plunger on it at the origin.
    DynamiteBox& Plunger() {
        plungerBox = &Box({0, 0, 0}, PowerType::Green, false);
        engine::SceneObject& o = plungerBox->sceneObject();
        // The body starts kinematic, which holds the plunger in place. Firing it clears that flag,
        // and the tests read the change as the plunger flying off.
        o.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
        bounds = &world.CreateObject("Bounds");
        // The tap area hangs below the plunger as an object of its own, so it can be switched off
        // while the plunger itself stays visible.
        bounds->transform().SetParent(&o.transform(), false);
        bounds->Add<game::InteractableBounds>();
        fizzle = &world.CreateObject("Fizzle");
        plunger = &o.AddWith<DynamiteBox>([&](DynamiteBox& p) {
            p.supportedToolTypes = {ToolType::Pickaxe};
            p.unpoweredParticles = *fizzle;
        });
        return *plunger;
    }
    // Uses the pickaxe, the one tool the plunger was set up to accept, then steps a frame so that
    // effects which wait for an update are visible to the checks.
    void Push() {
        plunger->Interact(ToolType::Pickaxe, 1, game::OlvexColor::None, nullptr);
        world.StepFrame();
    }
};

// The scene is a second base, so tests use its members directly while the struct stays usable
// without gtest.
class DynamiteTest : public ::testing::Test, public DynamiteScene {};

TEST_F(DynamiteTest, APoweredStickBlowsAfterItsFuseAndOnlyOnce) {
    Dynamite& stick = Stick({0, 0, 0});
    auto& blasts = world.CreateObject("Counter").Add<Blasts>();
    stick.callMethods.calls.push_back({engine::Ref<engine::Object>(&blasts), "Count", {}});
    world.StepFrame();
    EXPECT_FALSE(stick.Explode()) << "unpowered: nothing";
    EXPECT_FALSE(stick.exploded);
    // Power is set by hand because no wire is drawn in this test. It has to come after the refused
    // call, which must leave the stick unexploded and usable.
    stick.activated = true;
    EXPECT_TRUE(stick.Explode());
    EXPECT_FALSE(stick.activated) << "the stick cut its own power";
    // Once lit, the stick refuses further calls, so the blast can't be scheduled twice while the
    // fuse burns.
    EXPECT_FALSE(stick.Explode()) << "a second call in the fuse";
    // The fuse is bracketed: after 0.25 seconds the rock is still there, after 0.35 it is gone, so
    // the blast falls between the two.
    world.StepSeconds(0.25f);
    EXPECT_TRUE(stick.rocks.front()) << "the fuse still burns";
    EXPECT_FALSE(stick.particles->activeSelf());
    world.StepSeconds(0.1f);
    // The reference turns empty when its rock is destroyed, so testing it as a bool tells whether
    // the rock still exists.
    EXPECT_FALSE(stick.rocks.front());
    EXPECT_TRUE(stick.particles->activeSelf());
    EXPECT_FALSE(stick.GetComponent<engine::Collider>()->enabled());
    // A further second gives a wrongly scheduled second blast time to show up in the count.
    world.StepSeconds(1);
    EXPECT_EQ(blasts.count, 1);
}

TEST_F(DynamiteTest, ThePlungerSetsOffBothSticksOnItsWireAndFliesOff) {
    Dynamite& a = Stick({3, 0, 0});
    Dynamite& b = Stick({6, 0, 0});
    Plunger();
    // The world settles before the wire is drawn, so that the stroke meets objects that are
    // already in place.
    Settle();
    WireDrawing& wire = DrawOne(Along(0, 6));
    world.StepFrames(2);
    // These are ASSERTs because without a stable wire and power at all three objects the push
    // would fail for a reason that has nothing to do with the plunger.
    ASSERT_EQ(wire.wireState, WireState::Stable);
    ASSERT_TRUE(plungerBox->activated && a.activated && b.activated);
    Push();
    EXPECT_TRUE(a.exploded && b.exploded);
    EXPECT_TRUE(plunger->fired());
    EXPECT_EQ(plunger->sceneObject().layer, game::LayerConstants::NoStickmanCollision);
    EXPECT_FALSE(bounds->activeSelf()) << "no longer tapped";
    EXPECT_FALSE(plunger->GetComponent<engine::Rigidbody>()->isKinematic());
    // Half a second outlasts the fuse, which the single stick test puts below 0.35, so both rocks
    // must be gone.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(a.rocks.front());
    EXPECT_FALSE(b.rocks.front());
}

// A push needs a powered plunger and at least one powered stick. Each case takes away one of the
// two, and neither may use the plunger up.
TEST_F(DynamiteTest, APushThatSetsNothingOffReplaysItsParticlesAndLeavesThePlungerReady) {
    struct Case {
        const char* what;
        bool plungerPowered, stickPowered;
    };
    for (const Case c :
         {Case{"the plunger unpowered", false, true}, Case{"only unpowered sticks", true, false}}) {
        DynamiteScene s;
        Dynamite& stick = s.Stick({3, 0, 0});
        s.Plunger();
        s.Settle();
        s.DrawOne(s.Along(0, 3));
        s.world.StepFrames(2);
        // Power is overridden after the wire has settled and directly before the push, so no frame
        // passes in which the wire could set it back.
        s.plungerBox->activated = c.plungerPowered;
        stick.activated = c.stickPowered;
        // The particles are switched off first, so finding them active afterwards proves that this
        // push started them again.
        s.fizzle->SetActive(false);
        s.Push();
        EXPECT_FALSE(stick.exploded) << c.what;
        EXPECT_FALSE(s.plunger->fired()) << c.what;
        EXPECT_TRUE(s.fizzle->activeSelf()) << c.what;
        EXPECT_NE(s.plunger->sceneObject().layer, game::LayerConstants::NoStickmanCollision) << c.what;
        EXPECT_TRUE(s.bounds->activeSelf()) << c.what;
        EXPECT_TRUE(s.plunger->enableInteraction) << c.what;
    }
}

}  // namespace
}  // namespace power_test
