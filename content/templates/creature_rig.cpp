#include "content/templates/creature_rig.hpp"

#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::ClipProperty;
using engine::Vector3;

std::shared_ptr<AnimationClip> Clip(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->length = length;
    return clip;
}

// Breathing: the body swells a little and settles.
std::shared_ptr<AnimationClip> IdleClip() {
    auto clip = Clip("Idle", 1.2f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.6f, Vector3(1.04f, 0.95f, 1)}, {1.2f, Vector3(1)}});
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.2f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition, {{0, Vector3(0)}, {1.2f, Vector3(0)}});
    return clip;
}

// A scuttle: the legs flick from side to side and the body bobs.
std::shared_ptr<AnimationClip> WalkClip() {
    auto clip = Clip("Walk", 0.24f);
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.06f, Vector3(-1, 1, 1)},
                         {0.12f, Vector3(1)},
                         {0.18f, Vector3(-1, 1, 1)},
                         {0.24f, Vector3(1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.12f, Vector3(0, 0.05f, 0)}, {0.24f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale, {{0, Vector3(1)}, {0.24f, Vector3(1)}});
    return clip;
}

// A look around: the body tips back and forth.
std::shared_ptr<AnimationClip> LookClip() {
    auto clip = Clip("Look", 1.0f);
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0)}, {0.3f, Vector3(0, 0, 8)}, {0.7f, Vector3(0, 0, -8)}, {1.0f, Vector3(0)}});
    return clip;
}

// The wind-up draws the body back and low, then it strikes forward past its place and recovers.
std::shared_ptr<AnimationClip> AttackClip() {
    auto clip = Clip("Attack", 0.8f);
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)},
                         {0.45f, Vector3(-0.25f, -0.05f, 0)},
                         {0.55f, Vector3(0.4f, 0.05f, 0)},
                         {0.8f, Vector3(0)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.45f, Vector3(0.85f, 1.15f, 1)},
                         {0.55f, Vector3(1.2f, 0.9f, 1)},
                         {0.8f, Vector3(1)}});
    return clip;
}

// Struck: a quick squash and shake.
std::shared_ptr<AnimationClip> HitClip() {
    auto clip = Clip("Hit", 0.3f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1.2f, 0.8f, 1)}, {0.15f, Vector3(0.9f, 1.1f, 1)}, {0.3f, Vector3(1)}});
    clip->SetVectorKeys(
        "Body", ClipProperty::LocalRotation,
        {{0, Vector3(0, 0, -12)}, {0.1f, Vector3(0, 0, 10)}, {0.2f, Vector3(0, 0, -5)}, {0.3f, Vector3(0)}});
    return clip;
}

// Death: the strokes melt flat and wide, then draw in to nothing.
std::shared_ptr<AnimationClip> DeathClip() {
    auto clip = Clip("Death", 1.0f);
    clip->SetVectorKeys("Body", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.4f, Vector3(1.5f, 0.35f, 1)},
                         {0.9f, Vector3(0.05f, 0.05f, 1)},
                         {1.0f, Vector3(0.0f, 0.0f, 1)}});
    clip->SetVectorKeys("Body", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.4f, Vector3(0, -0.15f, 0)}, {1.0f, Vector3(0, -0.15f, 0)}});
    clip->SetVectorKeys("Legs", ClipProperty::LocalScale,
                        {{0, Vector3(1)},
                         {0.3f, Vector3(1.3f, 0.2f, 1)},
                         {0.6f, Vector3(0.0f, 0.0f, 1)},
                         {1.0f, Vector3(0.0f, 0.0f, 1)}});
    return clip;
}

engine::AnimatorTransition When(const char* destination, AnimatorConditionMode mode, const char* parameter,
                                float threshold = 0) {
    return {destination, {{mode, parameter, threshold}}};
}
engine::AnimatorTransition AtEnd(const char* destination) {
    engine::AnimatorTransition t{destination, {}};
    t.hasExitTime = true;
    t.exitTime = 1;
    return t;
}

std::shared_ptr<engine::AnimatorController> CreatureController() {
    auto controller = std::make_shared<engine::AnimatorController>("Creature");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddFloat("FacingAngle").AddInt("NextAction");
    for (const char* trigger : {"ChooseState", "Attack", "Hit", "Die", "Freeze", "Thaw"})
        controller->AddTrigger(trigger);
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Default";
    auto& idle = layer.AddState("Default", IdleClip());
    idle.transitions.push_back(When("Walk", AnimatorConditionMode::If, "Moving"));
    idle.transitions.push_back(When("Look", AnimatorConditionMode::If, "ChooseState"));
    idle.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    auto& walk = layer.AddState("Walk", WalkClip());
    walk.transitions.push_back(When("Default", AnimatorConditionMode::IfNot, "Moving"));
    walk.transitions.push_back(When("Attack", AnimatorConditionMode::If, "Attack"));
    auto& look = layer.AddState("Look", LookClip());
    look.loop = false;
    look.transitions.push_back(AtEnd("Default"));
    auto& attack = layer.AddState("Attack", AttackClip());
    attack.loop = false;
    attack.transitions.push_back(AtEnd("Default"));
    auto& hit = layer.AddState("Hit", HitClip());
    hit.loop = false;
    hit.transitions.push_back(AtEnd("Default"));
    layer.AddState("Death", DeathClip()).loop = false;
    layer.anyStateTransitions.push_back(When("Death", AnimatorConditionMode::If, "Die"));
    layer.anyStateTransitions.push_back(When("Hit", AnimatorConditionMode::If, "Hit"));
    return controller;
}

// The cube sits clear while frozen; melting sinks it into a puddle and away.
std::shared_ptr<engine::AnimatorController> IceCubeController() {
    auto frozen = Clip("Frozen", 1.0f);
    frozen->SetVectorKeys("Ice", ClipProperty::LocalScale, {{0, Vector3(1)}, {1.0f, Vector3(1)}});
    frozen->SetVectorKeys("Ice", ClipProperty::LocalPosition, {{0, Vector3(0)}, {1.0f, Vector3(0)}});
    auto melt = Clip("Melt", 1.2f);
    melt->SetVectorKeys("Ice", ClipProperty::LocalScale,
                        {{0, Vector3(1)}, {0.8f, Vector3(1.2f, 0.3f, 1)}, {1.2f, Vector3(0.0f, 0.0f, 1)}});
    melt->SetVectorKeys("Ice", ClipProperty::LocalPosition,
                        {{0, Vector3(0)}, {0.8f, Vector3(0, -0.35f, 0)}, {1.2f, Vector3(0, -0.5f, 0)}});
    auto controller = std::make_shared<engine::AnimatorController>("IceCube");
    controller->AddTrigger("Melt");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Frozen";
    layer.AddState("Frozen", frozen);
    layer.AddState("Melt", melt).loop = false;
    layer.anyStateTransitions.push_back(When("Melt", AnimatorConditionMode::If, "Melt"));
    return controller;
}

}  // namespace

void RegisterCreatureRig(engine::World& world) {
    auto& resources = world.resources();
    resources.Register<engine::AnimatorController>(kCreatureControllerPath, CreatureController());
    resources.Register<engine::AnimatorController>(kIceCubeControllerPath, IceCubeController());
}

}  // namespace content
