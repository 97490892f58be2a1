/*
 * Builds the animator controllers for the elevators, bridge, gear box, control panel and waterfall
 * slide, and registers each under its path. Small helpers make the recurring parts: clips that
 * hold or move a platform, transitions fired by a trigger and transitions taken at a clip's end.
 * Control comes in through triggers and flags, and goes back out through clip events that call
 * functions by name. States, children, parameters and functions are all matched by plain strings,
 * so a name has to be changed on both sides at once.
 */
#include "content/components/lift_assets.hpp"

#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorTransition;
using engine::ClipProperty;

constexpr const char* kPlatform = "Platform";

// Both keys hold the same height, so the platform is pinned in place for as long as the idle state
// plays.
std::shared_ptr<AnimationClip> PlatformAt(const char* name, float y) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(kPlatform, ClipProperty::LocalPosition, 1, AnimationCurve::Constant(0, 1, y));
    return clip;
}

std::shared_ptr<AnimationClip> PlatformRide(const char* name, float from, float to) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve(kPlatform, ClipProperty::LocalPosition, 1,
                   AnimationCurve::EaseInOut(0, from, kElevatorRide, to));
    return clip;
}

AnimatorTransition On(const char* destination, const char* trigger) {
    AnimatorTransition t;
    t.destination = destination;
    t.conditions.push_back({AnimatorConditionMode::If, trigger, 0});
    return t;
}

// With no condition in its list, only the exit time holds this transition back, so it suits states
// that play once and then move on by themselves.
AnimatorTransition WhenDone(const char* destination) {
    AnimatorTransition t;
    t.destination = destination;
    t.hasExitTime = true;
    return t;
}

// Rests at the bottom or the top; "GoUp" puts it at the top at once, "Ascend" and "Descend" ride.
// `rideUp` and `rideDown` carry the events their clips call.
std::shared_ptr<engine::AnimatorController> ShaftController(const char* name,
                                                            std::shared_ptr<AnimationClip> rideUp,
                                                            std::shared_ptr<AnimationClip> rideDown) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddTrigger("GoUp").AddTrigger("Ascend").AddTrigger("Descend");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Elevator_Idle_Down";
    layer.AddState("Elevator_Idle_Down", PlatformAt("Down", -kElevatorDrop));
    // Heights are local: 0 is the upper floor and -16 the lower one. A ride has to end at the
    // height that the following idle state pins, or the platform would jump as the state changes.
    layer.AddState("Elevator_Idle_Up", PlatformAt("Up", 0));
    auto& up = layer.AddState("Elevator_Ascending", std::move(rideUp));
    up.loop = false;
    up.transitions.push_back(WhenDone("Elevator_Idle_Up"));
    auto& down = layer.AddState("Elevator_Descending", std::move(rideDown));
    down.loop = false;
    down.transitions.push_back(WhenDone("Elevator_Idle_Down"));
    // These transitions start from any state, so a trigger also takes effect in the middle of a
    // ride. The ride clips begin at a floor and not at the platform's present height, so Ascend
    // and Descend belong to a platform resting at the opposite floor.
    layer.anyStateTransitions.push_back(On("Elevator_Idle_Up", "GoUp"));
    layer.anyStateTransitions.push_back(On("Elevator_Ascending", "Ascend"));
    layer.anyStateTransitions.push_back(On("Elevator_Descending", "Descend"));
    return controller;
}

void Event(AnimationClip& clip, float time, const char* function) { clip.AddEvent({time, function, {}}); }

// A plain ride and a chain's: the events that do not apply to an elevator do nothing there (a fade
// only in a chain, the hand-over only with a connecting elevator).
std::shared_ptr<engine::AnimatorController> ElevatorController() {
    // The closing events come at 2.98 of 3 seconds, so that they fall inside the clip, before the
    // exit transition leaves the state.
    const float end = kElevatorRide - 0.02f;
    auto down = PlatformRide("Descend", 0, -kElevatorDrop);
    Event(*down, 0.1f, "FadeFromBlack");
    Event(*down, 1.6f, "FadeToBlack");
    // The hand-over comes 0.6 seconds after the fade to black starts and well before the detaching
    // at the end, so the order of these times matters in a chain.
    Event(*down, 2.2f, "NextElevator");
    Event(*down, end, "DetachPlayerDescending");
    Event(*down, end, "DisableCollisionWallDescending");
    auto up = PlatformRide("Ascend", -kElevatorDrop, 0);
    Event(*up, end, "DetachPlayerAscending");
    Event(*up, end, "DisableCollisionWallAscending");
    // The ride up comes first. Both arguments have the same type, so swapping them would still
    // compile but would send the platform the wrong way on each trigger.
    return ShaftController("Elevator", up, down);
}

// The final shaft: its ride up with the player fades out near the top and ends the chapter; with
// an enemy aboard it only arrives, then goes back down empty.
std::shared_ptr<engine::AnimatorController> FinalElevatorController() {
    const float end = kElevatorRide - 0.02f;
    auto up = PlatformRide("Final Ascend", -kElevatorDrop, 0);
    Event(*up, 2.0f, "FadeToBlackFinal");
    // The ending is called at 2.93 seconds, after the fade has started at 2.0 and just before the
    // player is detached at 2.98.
    Event(*up, end - 0.05f, "GoToEnding");
    Event(*up, end, "DetachPlayerAscending");
    auto down = PlatformRide("Final Descend", 0, -kElevatorDrop);
    Event(*down, end, "DetachPlayerDescending");
    Event(*down, end, "DisableCollisionWallDescending");
    return ShaftController("Final Elevator", up, down);
}

// The deck (child "Deck") stands upright, hinged at its near end, and swings flat across the gap.
std::shared_ptr<engine::AnimatorController> BridgeController() {
    auto controller = std::make_shared<engine::AnimatorController>("Bridge");
    controller->AddTrigger("On").AddTrigger("Off");
    auto& layer = controller->AddLayer("Base");
    auto swing = [](const char* name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>(name);
        // Axis 2 turns the deck about z, from 90 degrees upright to 0 lying flat, in 1.2 seconds.
        // With equal ends the same helper gives a still pose, which the two resting states use.
        clip->SetCurve("Deck", ClipProperty::LocalRotation, 2, AnimationCurve::EaseInOut(0, from, 1.2f, to));
        return clip;
    };
    layer.defaultState = "Bridge_Up";
    layer.AddState("Bridge_Up", swing("Up", 90, 90));
    auto& lowering = layer.AddState("Bridge_Lowering", swing("Lowering", 90, 0));
    lowering.loop = false;
    lowering.transitions.push_back(WhenDone("Bridge_Down"));
    layer.AddState("Bridge_Down", swing("Down", 0, 0));
    auto& raising = layer.AddState("Bridge_Raising", swing("Raising", 0, 90));
    raising.loop = false;
    raising.transitions.push_back(WhenDone("Bridge_Up"));
    layer.anyStateTransitions.push_back(On("Bridge_Lowering", "On"));
    layer.anyStateTransitions.push_back(On("Bridge_Raising", "Off"));
    return controller;
}

// The gear (child "Gear") turns while powered, or while the box only looks powered.
std::shared_ptr<engine::AnimatorController> GearBoxController() {
    auto controller = std::make_shared<engine::AnimatorController>("Gear Box");
    controller->AddBool("Powered");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    auto turn = std::make_shared<AnimationClip>("Turn");
    // One full turn takes 2 seconds and ends at the angle it began with, so repeats join without a
    // visible jump, and the linear curve keeps the speed even.
    turn->SetCurve("Gear", ClipProperty::LocalRotation, 2, AnimationCurve::Linear(0, 0, 2, -360));
    layer.AddState("Turning", turn);
    AnimatorTransition on{"Turning", {{AnimatorConditionMode::If, "Powered", 0}}};
    AnimatorTransition off{"Idle", {{AnimatorConditionMode::IfNot, "Powered", 0}}};
    // The states are reached by their order of adding, 0 for Idle and 1 for Turning. Another state
    // added ahead of them would put these transitions on the wrong ones.
    layer.states[0].transitions.push_back(on);
    layer.states[1].transitions.push_back(off);
    return controller;
}

// The panel's button dips, its levers (children "Lever 1", "Lever 2") flip and a crush flattens it.
std::shared_ptr<engine::AnimatorController> ControlPanelController() {
    auto controller = std::make_shared<engine::AnimatorController>("Control Panel");
    controller->AddTrigger("Button").AddTrigger("Switch1").AddTrigger("Switch2").AddTrigger("Crush");
    controller->AddBool("IsCrushed");
    auto& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    // Adds a complete one-shot move: a clip, a state that plays it once and returns to Idle, and a
    // trigger that starts it from any state. The state's name also names the clip.
    auto press = [&](const char* state, const char* path, ClipProperty property, int axis,
                     AnimationCurve curve, const char* trigger) {
        auto clip = std::make_shared<AnimationClip>(state);
        clip->SetCurve(path, property, axis, std::move(curve));
        auto& s = layer.AddState(state, clip);
        s.loop = false;
        s.transitions.push_back(WhenDone("Idle"));
        layer.anyStateTransitions.push_back(On(state, trigger));
    };
    // The button starts and ends at its resting height of 1.2, so the dip to 0.9 leaves no jump on
    // the way back to Idle.
    press("Button", "Button", ClipProperty::LocalPosition, 1,
          AnimationCurve::Polyline({{0, 1.2f}, {0.15f, 0.9f}, {0.4f, 1.2f}}), "Button");
    // The lever's clip goes one way only, from 30 to -30 degrees, and each new trigger starts it
    // from 30 again.
    press("Switch1", "Lever 1", ClipProperty::LocalRotation, 2,
          AnimationCurve::Polyline({{0, 30}, {0.3f, -30}}), "Switch1");
    press("Switch2", "Lever 2", ClipProperty::LocalRotation, 2,
          AnimationCurve::Polyline({{0, 30}, {0.3f, -30}}), "Switch2");
    auto crush = std::make_shared<AnimationClip>("Crushed");
    crush->SetCurve("", ClipProperty::LocalScale, 1, AnimationCurve::EaseInOut(0, 1, 0.3f, 0.25f));
    // Unlike the moves above, this state gets no transition back to Idle, so the panel does not
    // rise by itself from a quarter of its height when the clip ends.
    auto& crushed = layer.AddState("Crushed", crush);
    crushed.loop = false;
    layer.anyStateTransitions.push_back(On("Crushed", "Crush"));
    return controller;
}

// The carrier slides down and along the fall, and lets its rider off at the foot.
std::shared_ptr<engine::AnimatorController> WaterfallSlideController() {
    auto controller = std::make_shared<engine::AnimatorController>("Waterfall Slide");
    auto& layer = controller->AddLayer("Base");
    auto slide = std::make_shared<AnimationClip>("Slide");
    // The two curves together make the path: after 2.5 seconds the carrier is 14 units lower and 6
    // further along x. They set the local position itself, starting from 0, so the place of the
    // fall has to come from the carrier's parent.
    slide->SetCurve("", ClipProperty::LocalPosition, 1, AnimationCurve::EaseInOut(0, 0, 2.5f, -kSlideDrop));
    slide->SetCurve("", ClipProperty::LocalPosition, 0, AnimationCurve::Linear(0, 0, 2.5f, 6));
    // The rider is let off 0.05 seconds before the last key, when the carrier has almost come to
    // rest.
    slide->AddEvent({2.45f, "DetachPlayer", {}});
    auto& s = layer.AddState("Slide", slide);
    s.loop = false;
    return controller;
}

}  // namespace

void RegisterLiftAssets(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.Register<engine::AnimatorController>("Animators/Elevator", ElevatorController());
    resources.Register<engine::AnimatorController>("Animators/FinalElevator", FinalElevatorController());
    resources.Register<engine::AnimatorController>("Animators/Bridge", BridgeController());
    resources.Register<engine::AnimatorController>("Animators/GearBox", GearBoxController());
    resources.Register<engine::AnimatorController>("Animators/ControlPanel", ControlPanelController());
    resources.Register<engine::AnimatorController>("Animators/WaterfallSlide", WaterfallSlideController());
}

}  // namespace content
