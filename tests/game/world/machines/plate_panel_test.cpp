// Pressure plates, mechanical bridges and the mine's control panel.
#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.hpp"
#include "game/core/messaging/message.hpp"
#include "game/world/machines/control_panel.hpp"
#include "game/world/machines/mechanical_bridge.hpp"
#include "game/world/machines/pressure_plate.hpp"
#include "tests/game/world/machines/lifts_fixture.hpp"

namespace lifts_test {
namespace {

using game::ControlPanel;
using game::MechanicalBridge;
using game::PressurePlate;

// A bridge with an animated child and a blocker, plus builders for the plate and the crates that
// press it. It builds on Lifts without a player, so the crates are what does the pressing.
struct Plated : Lifts {
    PressurePlate* plate = nullptr;
    MechanicalBridge* bridge = nullptr;
    engine::SceneObject* blocker = nullptr;
    engine::Animator* bridgeAnim = nullptr;

    // Leaves the new bridge unstepped: Plate() runs a frame, and a test that uses the bridge
    // without a plate has to step one itself.
    Plated() : Lifts(false) {
        engine::SceneObject& b = world.CreateObject("Bridge");
        engine::SceneObject& look = world.CreateObject("Look");
        look.transform().SetParent(&b.transform(), false);
        auto controller = std::make_shared<engine::AnimatorController>("bridge");
        controller->AddLayer("Base").AddState("Idle");
        controller->AddTrigger("On").AddTrigger("Off");
        bridgeAnim =
            &look.AddWith<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
        blocker = &world.CreateObject("Blocker");
        blocker->transform().SetParent(&b.transform(), false);
        blocker->AddWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({4, 4, 1}); });
        // Keeps the blocker out of the plate's way: its box spans x 48 to 52, while the plate at
        // the origin spans -1 to 1.
        blocker->transform().SetLocalPosition({50, 0, 0});
        // Added after both children, so the animator and the blocker are in place when the bridge
        // comes to life.
        bridge = &b.Add<MechanicalBridge>();
    }
    // The position is the sphere's centre. At y = 0.5 with radius 0.4 its lowest point is 0.1,
    // exactly the top of the plate's 0.2 high box. The crate takes effect with the next stepped
    // frame.
    engine::SceneObject& Crate(Vector3 at, int layer = 0) {
        engine::SceneObject& c = world.CreateObject("Crate");
        c.layer = layer;
        c.transform().SetPosition(at);
        c.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.4f); });
        return c;
    }
    // The frame stepped at the end is the plate's first, so call order matters: crates made before
    // this call belong to the plate's starting count, and those made after it can press. The entry
    // points are passed as text, which lets a test name one the bridge does not have.
    PressurePlate& Plate(const char* on = "On", const char* off = "Off") {
        engine::SceneObject& o = world.CreateObject("Plate");
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize({2, 0.2f, 2}); });
        plate = &o.AddWith<PressurePlate>([&](PressurePlate& p) {
            p.activateMethod.calls.push_back({engine::Ref<engine::Object>(bridge), on, {}});
            p.deactivateMethod.calls.push_back({engine::Ref<engine::Object>(bridge), off, {}});
        });
        world.StepFrame();
        return *plate;
    }
    float Y() const { return plate->transform().position().y; }
};

// Three crates tell the cases apart: the first is in the starting count, the second lies on layer
// 30, and only the third, on the default layer and new, presses the plate.
TEST(PressurePlate, WhatStoodThereAtTheStartIsNotCountedAndTheRainableLayerNeverPresses) {
    Plated p;
    p.Crate({0.5f, 0.5f, 0});
    PressurePlate& plate = p.Plate();
    EXPECT_EQ(plate.initialResults, 1) << "the crate already there";
    p.world.StepFrames(3);
    EXPECT_FALSE(plate.activated);
    p.Crate({-0.5f, 0.5f, 0}, 30);
    p.world.StepFrames(3);
    EXPECT_FALSE(plate.activated) << "rain-soaked things never press";
    p.Crate({0, 0.5f, 0.5f});
    p.world.StepFrame();
    EXPECT_TRUE(plate.activated);
    EXPECT_TRUE(p.bridge->on());
    EXPECT_FALSE(p.blocker->activeSelf());
    p.world.StepSeconds(0.5f);
    EXPECT_NEAR(p.Y(), -0.25f, 0.02f) << "it sinks a quarter and stops";
}

// The crate leaves in mid-travel, so the rise has to begin from a partly sunk height and not from
// the full depth.
TEST(PressurePlate, SteppingOffASinkingPlateStartsTheRiseAtOnceFromWhereItIs) {
    Plated p;
    PressurePlate& plate = p.Plate();
    engine::SceneObject& crate = p.Crate({0, 0.5f, 0});
    p.world.StepSeconds(0.1f);
    ASSERT_TRUE(plate.activated);
    const float low = p.Y();
    // These two bounds prove the plate is still moving after 0.1 s: it is clearly below 0 but has
    // not reached its full depth of -0.25.
    EXPECT_LT(low, -0.05f);
    EXPECT_GT(low, -0.2f);
    crate.transform().SetPosition({30, 0, 0});
    p.world.StepFrame();
    EXPECT_FALSE(plate.activated);
    EXPECT_FALSE(p.bridge->on());
    EXPECT_TRUE(p.blocker->activeSelf());
    // One frame after the crate is gone the height must already exceed `low`; a plate that first
    // finished sinking would be lower here.
    EXPECT_GT(p.Y(), low) << "rising already";
    p.world.StepSeconds(0.5f);
    EXPECT_NEAR(p.Y(), 0, 0.02f);
}

// Only the "On" name is wrong. The plate must report it and carry on, with the bridge left off.
TEST(PressurePlate, AnUnknownEntryPointIsLoggedAndSkipped) {
    Plated p;
    PressurePlate& plate = p.Plate("Lower Away", "Off");
    p.Crate({0, 0.5f, 0});
    p.world.StepFrame();
    EXPECT_TRUE(plate.activated) << "the plate itself still sinks";
    EXPECT_FALSE(p.bridge->on());
    EXPECT_TRUE(p.world.log().Contains("has no entry point 'Lower Away'"));
}

TEST(MechanicalBridge, RepeatedCallsChangeNothing) {
    Plated p;
    p.world.StepFrame();
    p.bridge->Off();
    EXPECT_FALSE(p.bridgeAnim->GetTrigger("Off")) << "already off";
    p.bridge->On();
    // Cleared by hand, because a trigger still set from the first On() would hide whether the
    // second one fired again. No frame runs between these calls, so the animator's own update
    // plays no part.
    p.bridgeAnim->ResetTrigger("On");
    p.bridge->On();
    EXPECT_FALSE(p.bridgeAnim->GetTrigger("On"));
    EXPECT_FALSE(p.blocker->activeSelf());
    p.bridge->Off();
    EXPECT_TRUE(p.bridgeAnim->GetTrigger("Off"));
    EXPECT_TRUE(p.blocker->activeSelf());
}

TEST(ControlPanel, ItsSwitchesAnimateUntilACrushMessageEndsThemForGood) {
    Lifts l(false);
    engine::SceneObject& o = l.world.CreateObject("Panel");
    auto controller = std::make_shared<engine::AnimatorController>("panel");
    controller->AddLayer("Base").AddState("Idle");
    controller->AddTrigger("Button").AddTrigger("Switch1").AddTrigger("Switch2").AddTrigger("Crush");
    controller->AddBool("IsCrushed");
    auto& anim = o.AddWith<engine::Animator>([&](engine::Animator& a) { a.SetController(controller); });
    auto& panel = o.Add<ControlPanel>();
    l.world.StepFrame();
    // The trigger fields are requests: the panel acts on them in its next frame and, as checked
    // for switch2Trigger, sets them back to false.
    panel.switch2Trigger = true;
    panel.buttonTrigger = true;
    l.world.StepFrame();
    EXPECT_FALSE(panel.switch2Trigger);
    EXPECT_TRUE(anim.GetTrigger("Switch2"));
    EXPECT_TRUE(anim.GetTrigger("Button"));
    EXPECT_FALSE(anim.GetTrigger("Switch1"));

    // Both triggers are cleared so that the last two checks can show that Button() and Switch(2)
    // set nothing once the panel is crushed.
    anim.ResetTrigger("Switch2");
    anim.ResetTrigger("Button");
    // The effects are checked without stepping a frame, so the message has to be handled inside
    // Publish. The messenger instance comes from the Lifts constructor.
    game::Messenger::instance->Publish("ControlPanel", game::Message(&panel, "Crush"));
    EXPECT_TRUE(panel.crushed());
    EXPECT_TRUE(anim.GetBool("IsCrushed"));
    EXPECT_TRUE(anim.GetTrigger("Crush"));
    panel.Button();
    panel.Switch(2);
    EXPECT_FALSE(anim.GetTrigger("Button"));
    EXPECT_FALSE(anim.GetTrigger("Switch2"));
}

}  // namespace
}  // namespace lifts_test
