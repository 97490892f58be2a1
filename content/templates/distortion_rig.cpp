#include "content/templates/distortion_rig.hpp"

#include <memory>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/distortion.hpp"

namespace content {

using engine::ClipProperty;
using engine::Vector3;

namespace {

constexpr const char* kDistortionControllerPath = "Animators/Distortion";

// The rest rectangle: 2 wide and 4 high, centred on the rig's origin (drawings are fitted into a box
// centred there).
constexpr Vector3 kTL{-1, 2, 0}, kTR{1, 2, 0}, kBL{-1, -2, 0}, kBR{1, -2, 0};

std::shared_ptr<engine::AnimationClip> Pose(const char* name, float length, Vector3 dTop, Vector3 dBottom) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->length = length;
    const float half = length / 2;
    clip->SetVectorKeys("TL", ClipProperty::LocalPosition, {{0, kTL}, {half, kTL + dTop}, {length, kTL}});
    clip->SetVectorKeys("TR", ClipProperty::LocalPosition, {{0, kTR}, {half, kTR + dTop}, {length, kTR}});
    clip->SetVectorKeys("BL", ClipProperty::LocalPosition, {{0, kBL}, {half, kBL + dBottom}, {length, kBL}});
    clip->SetVectorKeys("BR", ClipProperty::LocalPosition, {{0, kBR}, {half, kBR + dBottom}, {length, kBR}});
    return clip;
}

std::shared_ptr<engine::AnimatorController> BuildController() {
    auto controller = std::make_shared<engine::AnimatorController>("Distortion");
    controller->AddBool("Walking").AddTrigger("Action").AddTrigger("Done");

    auto idle = Pose("Idle", 2.0f, {0, -0.1f, 0}, {0, 0, 0});
    auto walk = Pose("Walk", 0.5f, {0.3f, -0.2f, 0}, {-0.1f, 0, 0});
    auto action = Pose("Action", 0.5f, {0.8f, -0.4f, 0}, {0, 0, 0});
    action->AddEvent({0.25f, "InteractAction", {}});
    action->AddEvent({0.5f, "EndAction", {}});
    auto done = Pose("Done", 0.4f, {0, 0.4f, 0}, {0, 0, 0});

    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    auto& idleState = layer.AddState("Idle", idle);
    idleState.transitions.push_back({"Walk", {{engine::AnimatorConditionMode::If, "Walking", 0}}});
    auto& walkState = layer.AddState("Walk", walk);
    walkState.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, "Walking", 0}}});
    auto& actionState = layer.AddState("Action", action);
    actionState.loop = false;
    actionState.transitions.push_back({"Idle", {}, true, 1.0f});
    auto& doneState = layer.AddState("Done", done);
    doneState.loop = false;
    doneState.transitions.push_back({"Idle", {}, true, 1.0f});
    layer.anyStateTransitions.push_back({"Action", {{engine::AnimatorConditionMode::If, "Action", 0}}});
    layer.anyStateTransitions.push_back({"Done", {{engine::AnimatorConditionMode::If, "Done", 0}}});
    return controller;
}

engine::Transform& Corner(engine::SceneObject& root, const char* name, const Vector3& at) {
    engine::SceneObject& corner = root.world().CreateObject(name);
    corner.transform().SetParent(&root.transform(), false);
    corner.transform().SetLocalPosition(at);
    return corner.transform();
}

}  // namespace

void BuildDistortionRig(engine::SceneObject& root) {
    // One controller per world, shared by every rig built in it.
    auto& resources = root.world().resources();
    auto controller = resources.Load<engine::AnimatorController>(kDistortionControllerPath);
    if (!controller) {
        controller = BuildController();
        resources.Register<engine::AnimatorController>(kDistortionControllerPath, controller);
    }
    engine::Transform& tl = Corner(root, "TL", kTL);
    engine::Transform& tr = Corner(root, "TR", kTR);
    engine::Transform& bl = Corner(root, "BL", kBL);
    engine::Transform& br = Corner(root, "BR", kBR);
    root.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
    root.AddWith<game::Distortion>([&](game::Distortion& d) {
        d.TL = engine::Ref<engine::Transform>(tl);
        d.TR = engine::Ref<engine::Transform>(tr);
        d.BL = engine::Ref<engine::Transform>(bl);
        d.BR = engine::Ref<engine::Transform>(br);
    });
}

void RegisterDistortionRig(engine::World& world) {
    world.resources().RegisterTemplate(kDistortionRigPath, BuildDistortionRig);
}

}  // namespace content
