// Drawing-reactive objects: which drawing kinds get a reaction, what the animator action drives and
// where, and the sender kept whether or not anything ran.
#include "game/world/generic_interactable.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::AnimatorCutsceneAction;
using game::DrawingType;
using game::GenericInteractable;

// Holds one parameter for each kind an action can set. The single state has no transitions, so
// nothing uses up a trigger and GetTrigger still shows it after the call.
std::shared_ptr<engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>("Reacting");
    controller->AddParameter("Grow", engine::AnimatorParameterType::Trigger);
    controller->AddParameter("Wet", engine::AnimatorParameterType::Bool);
    controller->AddParameter("Size", engine::AnimatorParameterType::Float);
    controller->AddParameter("Stage", engine::AnimatorParameterType::Int);
    controller->AddLayer("Base").AddState("Idle");
    return controller;
}

// Puts the same parameters on two objects, so a test can tell which animator was driven. The world
// has to stay the first member: the references below are initialised from it in order of
// declaration.
struct Reacting {
    engine::TestWorld world;
    engine::SceneObject& object = world.CreateObject("Bush");
    engine::SceneObject& other = world.CreateObject("Lamp");
    engine::SceneObject& drawing = world.CreateObject("Cloud");
    engine::Animator& own =
        object.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(Controller()));
    engine::Animator& target =
        other.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(Controller()));
    GenericInteractable& reacting = object.Add<GenericInteractable>();
    int calls = 0;
    void Hear() { ++calls; }
    Reacting() {
        // The listener holds this fixture's address, so a Reacting must not be copied or moved
        // while its world is in use. It hears the Rain instruction alone.
        reacting.Rain.callMethods.AddListener({this, &Reacting::Hear});
        world.StepFrame();
    }
};

// The friend has no reaction, a disabled instruction none either; the sender is kept in every case.
TEST(GenericInteractable, OnlyAnEnabledInstructionRunsAndTheSenderIsAlwaysKept) {
    Reacting r;
    r.reacting.Rain.enabled = true;
    r.reacting.Rain.animatorInfo = {AnimatorCutsceneAction::Trigger, &r.other, "Grow"};
    struct Case {
        DrawingType type;
        bool handled;
    };
    // Egg has an instruction that was left disabled, and 42 is cast in to reach the path for a
    // kind without a reaction. Rain is the one case handled, which is why a single call is
    // expected after the loop.
    for (const Case c : {Case{DrawingType::Friend, false}, Case{DrawingType::Egg, false},
                         Case{static_cast<DrawingType>(42), false}, Case{DrawingType::Rain, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Without the reset, the sender kept in the first round would satisfy the check in the
        // later ones.
        r.reacting.lastInteractionSender.reset();
        EXPECT_EQ(r.reacting.Interact(c.type, &r.drawing), c.handled);
        EXPECT_EQ(r.reacting.lastInteractionSender.get(), &r.drawing);
    }
    EXPECT_EQ(r.calls, 1);
    EXPECT_TRUE(r.target.GetTrigger("Grow"));
    // A named target takes the place of the object's own animator; the two are not driven
    // together.
    EXPECT_FALSE(r.own.GetTrigger("Grow"));
}

// With no target, a named parameter drives the reacting object's own animators; an empty name drives
// none and runs only the calls. Each action sets its kind of parameter; a clip sets a trigger.
TEST(GenericInteractable, TheActionDrivesTheTargetOrTheObjectItselfByKind) {
    // The same reader is applied to both animators: onOwn is the answer expected from the object's
    // own, while the other must answer false.
    struct Case {
        const char* name;
        game::AnimatorInstructionInfo info;
        bool onOwn;
        std::function<bool(const engine::Animator&)> set;
    };
    // The values go by position: after the name come the bool, a further flag, the float and the
    // int. The int case therefore needs false, false and 0 before its 3.
    const Case cases[] = {
        {"no target, no name",
         {AnimatorCutsceneAction::Trigger, {}, ""},
         false,
         [](const engine::Animator& a) { return a.GetTrigger("Grow"); }},
        {"no target, a name",
         {AnimatorCutsceneAction::Trigger, {}, "Grow"},
         true,
         [](const engine::Animator& a) { return a.GetTrigger("Grow"); }},
        {"clip",
         {AnimatorCutsceneAction::Clip, {}, "Grow"},
         true,
         [](const engine::Animator& a) { return a.GetTrigger("Grow"); }},
        {"bool",
         {AnimatorCutsceneAction::Bool, {}, "Wet", true},
         true,
         [](const engine::Animator& a) { return a.GetBool("Wet"); }},
        {"float",
         {AnimatorCutsceneAction::Float, {}, "Size", false, false, 2.5f},
         true,
         [](const engine::Animator& a) { return a.GetFloat("Size") == 2.5f; }},
        {"int",
         {AnimatorCutsceneAction::Int, {}, "Stage", false, false, 0, 3},
         true,
         [](const engine::Animator& a) { return a.GetInteger("Stage") == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because three of them read the same Grow trigger and one
        // set earlier would still show.
        Reacting r;
        r.reacting.Rain.enabled = true;
        r.reacting.Rain.animatorInfo = c.info;
        // True even for the empty name: the result says that an enabled instruction ran, not that
        // an animator was driven.
        EXPECT_TRUE(r.reacting.Interact(DrawingType::Rain, &r.drawing));
        EXPECT_EQ(r.calls, 1);
        EXPECT_EQ(c.set(r.own), c.onOwn);
        EXPECT_FALSE(c.set(r.target));
    }
}

// The drawings offer themselves to whatever reacts on the object they touch.
TEST(GenericInteractable, ADrawingIsOfferedToTheReactiveObjectItTouches) {
    Reacting r;
    r.reacting.Leaf.enabled = true;
    EXPECT_TRUE(game::DrawingReactive::Offer(r.object, DrawingType::Leaf, &r.drawing));
    // Ice was left disabled, so the object is reactive but does not take this drawing.
    EXPECT_FALSE(game::DrawingReactive::Offer(r.object, DrawingType::Ice, &r.drawing));
    // The lamp has an animator but no reactive component, so there is nothing to offer the drawing
    // to.
    EXPECT_FALSE(game::DrawingReactive::Offer(r.other, DrawingType::Leaf, &r.drawing));
}

}  // namespace
