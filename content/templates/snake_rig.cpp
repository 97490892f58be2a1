/*
 * Builds three animator controllers in code and registers each under its path. Small functions
 * make the clips, which move a child by name through rotation, scale and position keys: "Body" for
 * the snake, "Head" for the other two. The controller functions wrap those clips in states and
 * join them with transitions on bools, on triggers and on the end of a clip. States, parameters
 * and animated children are tied together by strings alone, so a rename has to be made on both
 * sides.
 */
#include "content/templates/snake_rig.hpp"

#include <memory>
#include <utility>

#include "content/templates/rig_helpers.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::ClipProperty;
using engine::Vector3;
using rig::AtEnd;
using rig::Clip;
using rig::When;

// The body's waves: a sway of the whole "Body" about its length.
std::shared_ptr<AnimationClip> Wave(const char* name, float length, float degrees) {
    auto clip = Clip(name, length);
    // The first and last keys are equal, so the loop closes without a jump: with 9 degrees over
    // 0.5 it goes from -9 to 9 at 0.25 and back to -9.
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0, 0, -degrees)},
                         {length / 2, Vector3(0, 0, degrees)},
                         {length, Vector3(0, 0, -degrees)}});
    // Constant keys make the wave write scale and position itself, so the squash of Coil or the
    // lunge of Strike doesn't depend on anything else to be undone.
    clip->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {length, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {length, Vector3(0)}});
    return clip;
}

// The body tips up to 35 degrees and lifts by 0.8 at 0.2, sags to 30 by 0.5 and is flat again at
// 0.65, the pose it started from.
std::shared_ptr<AnimationClip> Rear() {
    auto clip = Clip("Taunt", 0.65f);
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.2f, Vector3(0, 0, 35)}, {0.5f, Vector3(0, 0, 30)}, {0.65f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.2f, Vector3(0, 0.8f, 0)}, {0.65f, Vector3(0)}});
    return clip;
}

// The wind-up and the lunge share their key times: the body draws back to -0.3 while it narrows,
// then shoots to 0.6 by 0.45 while it stretches. That is 0.9 units in 0.15, so moving one track's
// keys means moving the other's.
std::shared_ptr<AnimationClip> Strike() {
    auto clip = Clip("Bite", 0.8f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.3f, Vector3(0.8f, 1.1f, 1)},
                         {0.45f, Vector3(1.3f, 0.9f, 1)},
                         {0.8f, Vector3(1)}});
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalPosition,
        {{0, Vector3(0)}, {0.3f, Vector3(-0.3f, 0, 0)}, {0.45f, Vector3(0.6f, 0, 0)}, {0.8f, Vector3(0)}});
    return clip;
}

// Sleep never returns to full size: the scale breathes between 0.7 by 0.8 and 0.72 by 0.86, and
// the zero rotation keys take out the sway of the wave before it.
std::shared_ptr<AnimationClip> Coil() {
    auto clip = Clip("Sleep", 2.4f);
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalScale,
        {{0, Vector3(0.7f, 0.8f, 1)}, {1.2f, Vector3(0.72f, 0.86f, 1)}, {2.4f, Vector3(0.7f, 0.8f, 1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation, {{0, Vector3(0)}, {2.4f, Vector3(0)}});
    return clip;
}

std::shared_ptr<AnimationClip> Flinch() {
    auto clip = Clip("Hit", 0.3f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.1f, Vector3(1.1f, 0.7f, 1)}, {0.3f, Vector3(1)}});
    return clip;
}

// The body is on its back by 0.4, and the scale holds at 1 until 0.5, so the shrinking starts only
// after the turn. X and Y end at 0.
std::shared_ptr<AnimationClip> Shrivel() {
    auto clip = Clip("Death", 1.2f);
    clip->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)}, {0.4f, Vector3(0, 0, 180)}, {1.2f, Vector3(0, 0, 180)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.5f, Vector3(1)}, {1.2f, Vector3(0, 0, 1)}});
    return clip;
}

std::shared_ptr<AnimatorController> SnakeController() {
    auto controller = std::make_shared<AnimatorController>("Snake");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddBool("Sleeping");
    for (const char* trigger : {"Taunt", "Bite", "Hit", "Die", "Freeze", "Thaw"})
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    auto& idle = layer.AddState("Default", Wave("Idle", 1.6f, 3));
    // Listed ahead of "Moving", so sleep comes first in the list when both bools are set; Slither
    // keeps the same order.
    idle.transitions.push_back(When("Sleep", AnimatorConditionMode::If, "Sleeping"));
    idle.transitions.push_back(When("Slither", AnimatorConditionMode::If, "Moving"));
    auto& slither = layer.AddState("Slither", Wave("Slither", 0.5f, 9));
    slither.transitions.push_back(When("Sleep", AnimatorConditionMode::If, "Sleeping"));
    slither.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Moving"));
    auto& sleep = layer.AddState("Sleep", Coil());
    sleep.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Sleeping"));
    // One string serves as state name, trigger and destination, so a new one-shot needs its
    // trigger declared above under the same name.
    for (auto [name, clip] :
         {std::pair{"Taunt", Rear()}, std::pair{"Bite", Strike()}, std::pair{"Hit", Flinch()}}) {
        auto& once = layer.AddState(name, clip);
        // A one-shot plays through once and falls back to "Default", whose own transitions then
        // lead on to Sleep or Slither if those bools are set.
        once.loop = false;
        once.transitions.push_back(AtEnd("Default"));
        layer.anyStateTransitions.push_back(When(name, AnimatorConditionMode::If, name));
    }
    // There is no transition out of this state itself, and without the loop the body doesn't
    // spring back to full size.
    layer.AddState("Death", Shrivel()).loop = false;
    // Inserted at the front, so "Die" stands ahead of Taunt, Bite and Hit when several triggers
    // are set at once.
    layer.anyStateTransitions.insert(layer.anyStateTransitions.begin(),
                                     When("Death", AnimatorConditionMode::If, "Die"));
    return controller;
}

// One looping idle and one played state on a trigger, both on the child "Head".
std::shared_ptr<AnimatorController> HeadController(const char* name, const char* trigger, float nod) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    auto idleClip = Clip("Idle", 1.4f);
    idleClip->SetVectorKeys("Head", ClipProperty::LocalRotation,
                            {{0, Vector3(0)}, {0.7f, Vector3(0, 0, nod)}, {1.4f, Vector3(0)}});
    idleClip->SetVectorKeys("Head", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.4f, Vector3(1)}});
    layer.AddState("Idle", idleClip);
    auto gulp = Clip(trigger, 1.5f);
    gulp->SetVectorKeys("Head", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.3f, Vector3(1.3f, 1.4f, 1)},
                         {0.9f, Vector3(0.9f, 0.8f, 1)},
                         {1.5f, Vector3(1)}});
    // Holds the head straight during the gulp, so a nod that was cut off halfway doesn't stay in
    // the pose.
    gulp->SetVectorKeys("Head", ClipProperty::LocalRotation, {{0, Vector3(0)}, {1.5f, Vector3(0)}});
    auto& eat = layer.AddState(trigger, gulp);
    eat.loop = false;
    eat.transitions.push_back(AtEnd("Idle"));
    layer.anyStateTransitions.push_back(When(trigger, AnimatorConditionMode::If, trigger));
    return controller;
}

}  // namespace

void RegisterSnakeRig(engine::World& world) {
    auto& resources = world.resources();
    resources.Register<AnimatorController>(kSnakeControllerPath, SnakeController());
    resources.Register<AnimatorController>(kRockSnakeHeadControllerPath,
                                           HeadController("RockSnakeHead", "Swallow", 6));
    resources.Register<AnimatorController>(kSnakeHoleControllerPath, HeadController("SnakeHole", "Eat", 10));
}

}  // namespace content
