/*
 * Checks that a WateringCan starts its pour animation on one particular message and copes with a
 * missing animator or bus. CanScene puts a Messenger in the world before any can, Can builds one
 * with or without an animator on a child, and Say publishes a text on a channel. The can's
 * reaction is read from the animator's state after a frame.
 */
#include "game/drawn_items/watering_can.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/core/messaging/messenger.hpp"
#include "tests/support/test_world.hpp"

namespace game {
namespace {

std::shared_ptr<engine::AnimatorController> CanStates() {
    auto c = std::make_shared<engine::AnimatorController>("Can");
    // No transitions are declared, so the animator stays in Idle until the can itself sends it to
    // the pour state.
    auto& layer = c->AddLayer("Base");
    layer.AddState("Idle");
    layer.AddState(WateringCan::kPourState);
    return c;
}

struct CanScene {
    engine::TestWorld world;
    // Must stay below world, since members are initialised in declaration order and this one is
    // created from it.
    Messenger& bus = world.CreateObject("Messenger").Add<Messenger>();

    WateringCan& Can(bool withAnimator) {
        engine::SceneObject& can = world.CreateObject("Watering Can");
        if (withAnimator) {
            engine::SceneObject& art = world.CreateObject("Art");
            art.transform().SetParent(&can.transform(), false);
            art.Add<engine::Animator>(CanStates());
        }
        auto& c = can.Add<WateringCan>();
        world.StepFrame();
        return c;
    }
    void Say(const char* channel, const char* text) { bus.Publish(channel, Message(&bus, text)); }
};

TEST(WateringCan, PoursOnTheLevelsWateringCanMessageOnly) {
    CanScene s;
    WateringCan& can = s.Can(true);
    ASSERT_NE(can.pourAnimator(), nullptr);
    engine::Animator& anim = *can.pourAnimator();
    EXPECT_TRUE(anim.IsInState(0, "Idle"));

    // Each message gets one half right, the channel or the text, so both have to match.
    s.Say("level1", "farmer");
    s.Say("tree", "wateringcan");
    s.world.StepFrame();
    EXPECT_TRUE(anim.IsInState(0, "Idle")) << "other texts and channels leave it still";

    s.Say("level1", "wateringcan");
    s.world.StepFrame();
    EXPECT_TRUE(anim.IsInState(0, WateringCan::kPourState));
}

TEST(WateringCan, WithoutAnAnimatorItIgnoresThePourAndGoesSafelyBeforeOrAfterTheBus) {
    {
        CanScene s;
        WateringCan& can = s.Can(false);
        s.Say("level1", "wateringcan");
        s.world.Destroy(can.sceneObject());
        s.world.StepFrame();
        // Publishing after the can is destroyed would reach a dead listener if it had not
        // unsubscribed.
        s.Say("level1", "wateringcan");  // no one left listening
    }
    {
        CanScene s;
        WateringCan& can = s.Can(true);
        // Here the bus goes first, so the can has to leave without one. After the next frame s.bus
        // refers to a destroyed object, so Say must not be called again.
        s.world.Destroy(s.bus.sceneObject());
        s.world.StepFrame();
        s.world.Destroy(can.sceneObject());
        s.world.StepFrame();
    }
}

}  // namespace
}  // namespace game
