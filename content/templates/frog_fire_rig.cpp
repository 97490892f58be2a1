/*
 * Builds three animator controllers in code, for a frog, a fire column and a flame rock, and
 * registers them under their paths. Each has one layer that idles in Default; bools hold the
 * lasting states, while triggers start the short ones, which Once plays through and sends back to
 * Default. Hits, deaths and the frog's freezing hang on any-state transitions, so the separate
 * states need no exits for them. The curves address rig objects by name or path, so those names
 * must match the objects of the rig the controller is used on.
 */
#include "content/templates/frog_fire_rig.hpp"

#include <memory>

#include "content/templates/rig_helpers.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::ClipProperty;
using engine::Vector3;
using rig::AtEnd;
using rig::When;
using Keys = std::vector<std::pair<float, Vector3>>;

// Takes the curves as a list of path, property and keys, not as a map, because one object may
// appear more than once: the hop moves Body and scales it in two separate entries.
std::shared_ptr<AnimationClip> Clip(
    const char* name, float length,
    std::initializer_list<std::pair<const char*, std::pair<ClipProperty, Keys>>> curves) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->length = length;
    for (const auto& [path, curve] : curves) clip->SetVectorKeys(path, curve.first, curve.second);
    return clip;
}

// Adds a state that plays once and then goes to the state named by then. Passing nullptr adds no
// exit, so the state stays on its last pose; the deaths use this.
engine::AnimatorState& Once(engine::AnimatorControllerLayer& layer, const char* name,
                            std::shared_ptr<AnimationClip> clip, const char* then = "Default") {
    auto& state = layer.AddState(name, std::move(clip));
    state.loop = false;
    if (then) state.transitions.push_back(AtEnd(then));
    return state;
}

const Keys kStill{{0, Vector3(1)}};

std::shared_ptr<engine::AnimatorController> FrogController() {
    auto controller = std::make_shared<engine::AnimatorController>("Frog");
    controller->AddBool("PlayerSighted")
        .AddBool("Warning")
        .AddBool("Tongue")
        .AddBool("Ice")
        .AddBool("Attacking");
    for (const char* t : {"Attack", "IdleA", "IdleB", "Freeze", "Thaw", "Hit", "Die"})
        controller->AddTrigger(t);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    // The lids are kept at zero height here, which leaves the eyes open. The two equal keys hold
    // that value through the whole breath, and the blink scales the lids up to full height at 0.2
    // s and back to nothing at 0.5 s.
    auto& idle = layer.AddState(
        "Default",
        Clip("Breathe", 1.6f,
             {{"Body",
               {ClipProperty::LocalScale,
                {{0, Vector3(1)}, {0.8f, Vector3(1.03f, 0.97f, 1)}, {1.6f, Vector3(1)}}}},
              {"Throat",
               {ClipProperty::LocalScale, {{0, Vector3(1)}, {0.8f, Vector3(1.1f)}, {1.6f, Vector3(1)}}}},
              {"Body/Lids", {ClipProperty::LocalScale, {{0, Vector3(1, 0, 1)}, {1.6f, Vector3(1, 0, 1)}}}}}));
    idle.transitions.push_back(When("Warning", AnimatorConditionMode::If, "Warning"));
    idle.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    // The blink and the hop can start from Default alone; no other state has a transition to them.
    idle.transitions.push_back(When("IdleA", AnimatorConditionMode::If, "IdleA"));
    idle.transitions.push_back(When("IdleB", AnimatorConditionMode::If, "IdleB"));
    Once(layer, "IdleA",
         Clip("Blink", 0.5f,
              {{"Body/Lids",
                {ClipProperty::LocalScale,
                 {{0, Vector3(1, 0, 1)}, {0.2f, Vector3(1)}, {0.5f, Vector3(1, 0, 1)}}}}}));
    // The body starts squashed at 1.1 by 0.9, is stretched to 0.9 by 1.1 at the top of the hop
    // (0.8 up at 0.3 s), and lands at its normal size.
    Once(layer, "IdleB",
         Clip("Hop", 0.6f,
              {{"Body",
                {ClipProperty::LocalPosition,
                 {{0, Vector3(0)}, {0.3f, Vector3(0, 0.8f, 0)}, {0.6f, Vector3(0)}}}},
               {"Body",
                {ClipProperty::LocalScale,
                 {{0, Vector3(1.1f, 0.9f, 1)}, {0.3f, Vector3(0.9f, 1.1f, 1)}, {0.6f, Vector3(1)}}}}}));
    // The keys begin already swollen and end where they began, so the 0.4 s loop trembles between
    // 1.9 and about 2.2 instead of swelling afresh from normal size on each pass.
    auto& warning = layer.AddState(
        "Warning", Clip("Swell", 0.4f,
                        {{"Throat",
                          {ClipProperty::LocalScale,
                           {{0, Vector3(1.9f)}, {0.2f, Vector3(2.2f, 2.0f, 1)}, {0.4f, Vector3(1.9f)}}}},
                         {"Body",
                          {ClipProperty::LocalScale,
                           {{0, Vector3(1.05f, 0.95f, 1)}, {0.4f, Vector3(1.05f, 0.95f, 1)}}}}}));
    // A warning can end in two ways: the strike, or back to Default when the bool is cleared
    // without one.
    warning.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    warning.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Warning"));
    // The head is thrown forward from the first key, peaks at a turn of 18 at 0.1 s and takes the
    // rest of the 0.65 s to settle, while the throat refills from 0.6 to full size.
    Once(layer, "Attack",
         Clip("Whip", 0.65f,
              {{"Body",
                {ClipProperty::LocalRotation,
                 {{0, Vector3(0, 0, 14)}, {0.1f, Vector3(0, 0, 18)}, {0.65f, Vector3(0)}}}},
               {"Throat", {ClipProperty::LocalScale, {{0, Vector3(0.6f)}, {0.65f, Vector3(1)}}}}}));
    // Single keys hold a fixed pose, so the length of 1 has no visible effect. The Freeze trigger
    // leads in but the Ice bool leads out, so Ice must already be set when Freeze is raised, or
    // the exit condition is met at once.
    auto& frozen =
        layer.AddState("Frozen", Clip("Frozen", 1,
                                      {{"Body", {ClipProperty::LocalScale, {{0, Vector3(1.1f, 0.85f, 1)}}}},
                                       {"Ice", {ClipProperty::LocalScale, {{0, Vector3(1)}}}}}));
    frozen.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Ice"));
    Once(layer, "Hit",
         Clip("Hit", 0.3f,
              {{"Body", {ClipProperty::LocalScale, {{0, Vector3(1.3f, 0.7f, 1)}, {0.3f, Vector3(1)}}}}}));
    // Flattens to 1.6 by 0.3 at 0.4 s, then shrinks to nothing at 1 s. With no exit the body stays
    // at zero size until something else removes or resets the frog.
    Once(layer, "Death",
         Clip("Death", 1,
              {{"Body",
                {ClipProperty::LocalScale,
                 {{0, Vector3(1)}, {0.4f, Vector3(1.6f, 0.3f, 1)}, {1, Vector3(0, 0, 1)}}}},
               {"Throat", {ClipProperty::LocalScale, {{0, Vector3(1)}, {0.4f, Vector3(0)}}}}}),
         nullptr);
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Frozen", AnimatorConditionMode::If, "Freeze"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

std::shared_ptr<engine::AnimatorController> FireColumnController() {
    auto controller = std::make_shared<engine::AnimatorController>("FireColumn");
    controller->AddBool("PlayerSighted");
    for (const char* t : {"Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    // The outer and inner tongues have their keys at different times (0.3 and 0.6 s against 0.45
    // s), so they do not rise and fall in step, yet both are back at 1 at 0.9 s for a smooth loop.
    layer.AddState("Default",
                   Clip("Flicker", 0.9f,
                        {{"Flames/Outer",
                          {ClipProperty::LocalScale,
                           {{0, Vector3(1)},
                            {0.3f, Vector3(1.08f, 0.9f, 1)},
                            {0.6f, Vector3(0.95f, 1.1f, 1)},
                            {0.9f, Vector3(1)}}}},
                         {"Flames/Inner",
                          {ClipProperty::LocalScale,
                           {{0, Vector3(1)}, {0.45f, Vector3(0.9f, 1.15f, 1)}, {0.9f, Vector3(1)}}}}}));
    // Squashes the parent of both tongues, so they shudder together. Default has no curve for
    // Flames itself, and ending at 1 hands it back at rest.
    Once(layer, "Hit",
         Clip("Shudder", 0.3f,
              {{"Flames", {ClipProperty::LocalScale, {{0, Vector3(1.3f, 0.7f, 1)}, {0.3f, Vector3(1)}}}}}));
    Once(layer, "Death",
         Clip("Gutter", 1,
              {{"Flames",
                {ClipProperty::LocalScale,
                 {{0, Vector3(1)}, {0.3f, Vector3(1.2f, 0.4f, 1)}, {1, Vector3(0, 0, 1)}}}}}),
         nullptr);
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

std::shared_ptr<engine::AnimatorController> FlameRockController() {
    auto controller = std::make_shared<engine::AnimatorController>("FlameRock");
    controller->AddBool("PlayerSighted").AddBool("Charging").AddBool("Attacking").AddFloat("Direction");
    for (const char* t : {"Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    auto& idle = layer.AddState(
        "Default",
        Clip(
            "Smoulder", 1.4f,
            {{"Glow",
              {ClipProperty::LocalScale, {{0, Vector3(0.8f)}, {0.7f, Vector3(1)}, {1.4f, Vector3(0.8f)}}}}}));
    // Charging is optional: Attacking can start from here directly or from Charging. When an
    // attack ends the rock returns to Default, and if Charging is still set it goes on to charge
    // again from there.
    idle.transitions.push_back(When("Charging", AnimatorConditionMode::If, "Charging"));
    idle.transitions.push_back(When("Attacking", AnimatorConditionMode::If, "Attacking"));
    auto& charging = layer.AddState(
        "Charging", Clip("Charge", 0.5f,
                         {{"Glow",
                           {ClipProperty::LocalScale,
                            {{0, Vector3(1.2f)}, {0.25f, Vector3(1.8f)}, {0.5f, Vector3(1.2f)}}}},
                          {"Body",
                           {ClipProperty::LocalScale,
                            {{0, Vector3(1)}, {0.25f, Vector3(1.06f, 1.08f, 1)}, {0.5f, Vector3(1)}}}}}));
    charging.transitions.push_back(When("Attacking", AnimatorConditionMode::If, "Attacking"));
    charging.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Charging"));
    // A loop of 0.2 s nudges the rock by (0.08, 0.04) and back five times a second, while the
    // single Glow key holds the mouth at 1.5.
    auto& attacking = layer.AddState(
        "Attacking", Clip("Breathe Fire", 0.2f,
                          {{"Body",
                            {ClipProperty::LocalPosition,
                             {{0, Vector3(0)}, {0.1f, Vector3(0.08f, 0.04f, 0)}, {0.2f, Vector3(0)}}}},
                           {"Glow", {ClipProperty::LocalScale, {{0, Vector3(1.5f)}}}}}));
    attacking.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Attacking"));
    // Turns 8 one way, 6 the other way at 0.15 s, and ends upright, as Default does not key the
    // body.
    Once(layer, "Hit",
         Clip("Jolt", 0.3f,
              {{"Body",
                {ClipProperty::LocalRotation,
                 {{0, Vector3(0, 0, 8)}, {0.15f, Vector3(0, 0, -6)}, {0.3f, Vector3(0)}}}}}));
    // Unlike the frog and the fire, the rock does not vanish: it stays as a slab 1.4 wide and 0.2
    // high, with its glow gone from 0.4 s on.
    Once(layer, "Death",
         Clip("Crack", 1,
              {{"Body",
                {ClipProperty::LocalScale,
                 {{0, Vector3(1)}, {0.5f, Vector3(1.3f, 0.5f, 1)}, {1, Vector3(1.4f, 0.2f, 1)}}}},
               {"Glow", {ClipProperty::LocalScale, {{0, Vector3(1)}, {0.4f, Vector3(0)}}}}}),
         nullptr);
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

}  // namespace

// Builds all three controllers on the spot, so their paths can be loaded from this world as soon
// as this returns.
void RegisterFrogFireRig(engine::World& world) {
    auto& resources = world.resources();
    resources.Register<engine::AnimatorController>(kFrogControllerPath, FrogController());
    resources.Register<engine::AnimatorController>(kFireColumnControllerPath, FireColumnController());
    resources.Register<engine::AnimatorController>(kFlameRockControllerPath, FlameRockController());
}

}  // namespace content
