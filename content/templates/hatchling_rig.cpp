/*
 * Builds the animator controllers of a bird, a fat bird and a dragon and registers them in a
 * world. Each function first composes its clips, with Beat and Breathe laying down shared wing and
 * body motion and further curves added on top, then joins them into states switched by bools, plus
 * one trigger for the dragon's bite. Clips of one creature key the same body properties even where
 * nothing moves, so that a pose left by one state is put right by the next.
 */
#include "content/templates/hatchling_rig.hpp"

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
using rig::Clip;
using rig::When;

// A wing beat: the wing's strokes stretch up and fold down about the body's middle.
void Beat(AnimationClip& clip, const char* wing, const char* wash, float length, float lift) {
    // The wing's outline and its wash get identical keys so that they stay together. With length
    // 0.3 and lift 0.55 the height is 1.55 at 0.105 s and 0.45 at 0.225 s. Keep lift below 1: at 1
    // the wing folds to nothing, and beyond that it turns over.
    for (const char* path : {wing, wash})
        clip.SetVectorKeys(path, ClipProperty::LocalScale,
                           {{0, Vector3(1)},
                            {length * 0.35f, Vector3(1, 1 + lift, 1)},
                            {length * 0.75f, Vector3(1, 1 - lift, 1)},
                            {length, Vector3(1)}});
}

// Takes its timing from the clip, so the length must be set before the call. A swell of 0.04 over
// 1.6 s gives 1.04 by 0.96 at 0.8 s. The constant position and rotation keys bring the body back
// to the middle and upright after a state that moved or tilted it.
void Breathe(AnimationClip& clip, float swell) {
    const float t = clip.length;
    clip.SetVectorKeys("Body", ClipProperty::LocalScale,
                       {{0, Vector3(1)}, {t / 2, Vector3(1 + swell, 1 - swell, 1)}, {t, Vector3(1)}});
    clip.SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {t, Vector3(0)}});
    clip.SetVectorKeys("Body", ClipProperty::LocalRotation, {{0, Vector3(0)}, {t, Vector3(0)}});
}

std::shared_ptr<engine::AnimatorController> BirdController() {
    auto perched = Clip("Perched", 1.6f);
    Breathe(*perched, 0.04f);
    // The wing rests until 1.2 s, then gives one flick to 1.2 times its height at 1.35 s. The wash
    // below repeats the same keys, and both must be changed together.
    perched->SetVectorKeys(
        "Body/Wing", ClipProperty::LocalScale,
        {{0, Vector3(1)}, {1.2f, Vector3(1)}, {1.35f, Vector3(1, 1.2f, 1)}, {1.6f, Vector3(1)}});
    perched->SetVectorKeys(
        "Body/Wing Fill", ClipProperty::LocalScale,
        {{0, Vector3(1)}, {1.2f, Vector3(1)}, {1.35f, Vector3(1, 1.2f, 1)}, {1.6f, Vector3(1)}});
    auto fly = Clip("Fly", 0.3f);
    // Beat is given the length separately from the clip, so this 0.3 has to match the clip's own,
    // or the beat would not fill the loop.
    Beat(*fly, "Body/Wing", "Body/Wing Fill", 0.3f, 0.55f);
    fly->SetVectorKeys("Body", ClipProperty::LocalPosition,
                       {{0, Vector3(0)}, {0.15f, Vector3(0, 0.08f, 0)}, {0.3f, Vector3(0)}});
    fly->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {0.3f, Vector3(1)}});
    // Undoes the tilt of -12 that Carry holds.
    fly->SetVectorKeys("Body", ClipProperty::LocalRotation, {{0, Vector3(0)}, {0.3f, Vector3(0)}});
    auto carry = Clip("Carry", 0.4f);
    Beat(*carry, "Body/Wing", "Body/Wing Fill", 0.4f, 0.75f);
    carry->SetVectorKeys("Body", ClipProperty::LocalRotation,
                         {{0, Vector3(0, 0, -12)}, {0.4f, Vector3(0, 0, -12)}});
    carry->SetVectorKeys("Body", ClipProperty::LocalPosition,
                         {{0, Vector3(0)}, {0.2f, Vector3(0, 0.05f, 0)}, {0.4f, Vector3(0)}});
    carry->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {0.4f, Vector3(1)}});

    auto controller = std::make_shared<engine::AnimatorController>("Bird");
    controller->AddBool("Flying").AddBool("Carrying");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Perched";
    layer.AddState("Perched", perched)
        .transitions.push_back(When("Fly", AnimatorConditionMode::If, "Flying"));
    auto& flying = layer.AddState("Fly", fly);
    // Carry is entered from Fly and left to Fly, so a bird that drops its load and lands passes
    // through Fly on the way to Perched. While Carrying is set, clearing Flying alone does not end
    // Carry.
    flying.transitions.push_back(When("Carry", AnimatorConditionMode::If, "Carrying"));
    flying.transitions.push_back(When("Perched", AnimatorConditionMode::IfNot, "Flying"));
    auto& carrying = layer.AddState("Carry", carry);
    carrying.transitions.push_back(When("Fly", AnimatorConditionMode::IfNot, "Carrying"));
    return controller;
}

std::shared_ptr<engine::AnimatorController> FatBirdController() {
    auto sit = Clip("Sit", 2.0f);
    Breathe(*sit, 0.06f);
    auto roll = Clip("Roll", 0.5f);
    // It tumbles over its round belly from side to side.
    roll->SetVectorKeys("Body", ClipProperty::LocalRotation,
                        {{0, Vector3(0)},
                         {0.125f, Vector3(0, 0, -28)},
                         {0.25f, Vector3(0)},
                         {0.375f, Vector3(0, 0, 28)},
                         {0.5f, Vector3(0)}});
    // Pins the scale and, below, the position, so that rolling starts from the plain shape and not
    // from a half-drawn breath.
    roll->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {0.5f, Vector3(1)}});
    roll->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {0.5f, Vector3(0)}});

    auto controller = std::make_shared<engine::AnimatorController>("FatBird");
    controller->AddBool("Rolling");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Sit";
    // One bool drives both ways. Rolling may be cleared in mid-tumble, since the rotation keys in
    // Breathe set the body upright again.
    layer.AddState("Sit", sit).transitions.push_back(When("Roll", AnimatorConditionMode::If, "Rolling"));
    layer.AddState("Roll", roll).transitions.push_back(When("Sit", AnimatorConditionMode::IfNot, "Rolling"));
    return controller;
}

std::shared_ptr<engine::AnimatorController> DragonController() {
    auto fly = Clip("Fly", 0.5f);
    Beat(*fly, "Body/Wing", "Body/Wing Fill", 0.5f, 0.5f);
    // The flame stays small at 0.3 outside the bite; every dragon clip keys it, so a bite's flare
    // does not linger.
    fly->SetVectorKeys("Body/Fire", ClipProperty::LocalScale, {{0, Vector3(0.3f)}, {0.5f, Vector3(0.3f)}});
    fly->SetVectorKeys("Body", ClipProperty::LocalPosition,
                       {{0, Vector3(0)}, {0.25f, Vector3(0, 0.1f, 0)}, {0.5f, Vector3(0)}});
    auto bite = Clip("Bite", 0.7f);
    Beat(*bite, "Body/Wing", "Body/Wing Fill", 0.7f, 0.3f);
    bite->SetVectorKeys(
        "Body/Fire", ClipProperty::LocalScale,
        {{0, Vector3(0.3f)}, {0.2f, Vector3(1.3f)}, {0.5f, Vector3(1)}, {0.7f, Vector3(0.3f)}});
    // The body draws back to -0.2 at 0.25 s, lunges to 0.35 a tenth of a second later, and eases
    // home by 0.7 s. The flame is largest just before, at 0.2 s.
    bite->SetVectorKeys(
        "Body", ClipProperty::LocalPosition,
        {{0, Vector3(0)}, {0.25f, Vector3(-0.2f, 0, 0)}, {0.35f, Vector3(0.35f, 0, 0)}, {0.7f, Vector3(0)}});
    auto carry = Clip("Carry", 0.4f);
    Beat(*carry, "Body/Wing", "Body/Wing Fill", 0.4f, 0.7f);
    carry->SetVectorKeys("Body/Fire", ClipProperty::LocalScale, {{0, Vector3(0.3f)}, {0.4f, Vector3(0.3f)}});
    carry->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {0.4f, Vector3(0)}});

    auto controller = std::make_shared<engine::AnimatorController>("Dragon");
    controller->AddTrigger("Attack").AddBool("Carry");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Fly";
    auto& flying = layer.AddState("Fly", fly);
    // Bite and Carry both start from Fly and return to it. A Carry set during a bite takes effect
    // after the bite has played out, by way of Fly.
    flying.transitions.push_back(When("Bite", AnimatorConditionMode::If, "Attack"));
    flying.transitions.push_back(When("Carry", AnimatorConditionMode::If, "Carry"));
    auto& biting = layer.AddState("Bite", bite);
    biting.loop = false;
    biting.transitions.push_back(AtEnd("Fly"));
    layer.AddState("Carry", carry).transitions.push_back(When("Fly", AnimatorConditionMode::IfNot, "Carry"));
    return controller;
}

}  // namespace

// The controllers are built here, once per call, and not when a creature first needs them.
void RegisterHatchlingRig(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.Register<engine::AnimatorController>(kBirdControllerPath, BirdController());
    resources.Register<engine::AnimatorController>(kFatBirdControllerPath, FatBirdController());
    resources.Register<engine::AnimatorController>(kDragonControllerPath, DragonController());
}

}  // namespace content
