/*
 * Bends a drawing by moving four corner objects. BuildRig makes the corners under a root, gives
 * the root an Animator whose clips move them by name, and hands references to the same corners to
 * a Distortion on that root. The clips write absolute local positions, so the rectangle they are
 * keyed around and the corners' rest positions have to agree. The controller is made when a
 * world's first rig is built and is then shared through the world's resources, so it holds nothing
 * that belongs to one figure.
 */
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

// The rest rectangle: 4 wide and 8 high, centred on the rig's origin (drawings are fitted into a box
// centred there).
constexpr Vector3 kTL{-2, 4, 0}, kTR{2, 4, 0}, kBL{-2, -4, 0}, kBR{2, -4, 0};

// Starts and ends at the rest corners, so the clip can repeat without a jump; the offsets apply in
// full at half the length. Idle, with length 2 and a top offset of -0.1, lowers the top edge from
// y 4 to 3.9 at 1 s and has it back at 2 s, while the zero bottom offset keeps the feet planted.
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

// A stride: the feet swing apart and back while the top bobs, once per clip.
std::shared_ptr<engine::AnimationClip> Walk() {
    auto clip = std::make_shared<engine::AnimationClip>("Walk");
    // Five keys a quarter of the clip apart, 0.125 s each. At the first quarter TL stands at
    // (-1.88, 3.85) and BL at (-2.35, -4); at the third the lean and the stride are reversed.
    const float l = 0.5f, q = l / 4;
    clip->length = l;
    const Vector3 bob{0, -0.15f, 0}, lean{0.12f, 0, 0};
    clip->SetVectorKeys("TL", ClipProperty::LocalPosition,
                        {{0, kTL}, {q, kTL + bob + lean}, {2 * q, kTL}, {3 * q, kTL + bob - lean}, {l, kTL}});
    clip->SetVectorKeys("TR", ClipProperty::LocalPosition,
                        {{0, kTR}, {q, kTR + bob + lean}, {2 * q, kTR}, {3 * q, kTR + bob - lean}, {l, kTR}});
    const Vector3 stride{0.35f, 0, 0};
    clip->SetVectorKeys("BL", ClipProperty::LocalPosition,
                        {{0, kBL}, {q, kBL - stride}, {2 * q, kBL}, {3 * q, kBL + stride}, {l, kBL}});
    clip->SetVectorKeys("BR", ClipProperty::LocalPosition,
                        {{0, kBR}, {q, kBR + stride}, {2 * q, kBR}, {3 * q, kBR - stride}, {l, kBR}});
    return clip;
}

// A tool action toward one side (`side` 1 right, -1 left): wind up away from the target, swing
// through it, and come back. The hit lands as the swing passes its far point; the end event lets
// the figure go idle.
std::shared_ptr<engine::AnimationClip> Chop(const char* name, float side) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    const float l = 0.6f, windUp = 0.2f, hit = 0.35f;
    clip->length = l;
    // Both offsets take their sideways sign from the side. For a right chop TL goes from (-2, 4)
    // to (-2.5, 4.2) at 0.2 s, then to (-1.1, 3.4) at 0.35 s.
    const Vector3 back{-0.5f * side, 0.2f, 0}, through{0.9f * side, -0.6f, 0};
    clip->SetVectorKeys("TL", ClipProperty::LocalPosition,
                        {{0, kTL}, {windUp, kTL + back}, {hit, kTL + through}, {l, kTL}});
    clip->SetVectorKeys("TR", ClipProperty::LocalPosition,
                        {{0, kTR}, {windUp, kTR + back}, {hit, kTR + through}, {l, kTR}});
    const Vector3 brace{0.15f * side, 0, 0};
    clip->SetVectorKeys("BL", ClipProperty::LocalPosition, {{0, kBL}, {hit, kBL - brace}, {l, kBL}});
    clip->SetVectorKeys("BR", ClipProperty::LocalPosition, {{0, kBR}, {hit, kBR + brace}, {l, kBR}});
    // The events reuse the key times, so retiming the swing moves them with it: InteractAction at
    // 0.35 s, EndAction on the clip's last moment at 0.6 s.
    clip->AddEvent({hit, "InteractAction", {}});
    clip->AddEvent({l, "EndAction", {}});
    return clip;
}

std::shared_ptr<engine::AnimatorController> BuildController() {
    auto controller = std::make_shared<engine::AnimatorController>("Distortion");
    // The player zeroes "Horiz" and "Vert" whenever it stands still; the rig's clips do not read them.
    controller->AddFloat("MoveDirection")
        .AddFloat("Horiz")
        .AddFloat("Vert")
        .AddBool("Moving")
        .AddBool("EnableActions")
        .AddBool("RightHandActive")
        .AddTrigger("Chop")
        .AddTrigger("Done");

    // Each state's reference is finished with before the next AddState, so nothing here relies on
    // earlier states staying in place as the layer grows.
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    auto& idleState = layer.AddState("Idle", Pose("Idle", 2.0f, {0, -0.1f, 0}, {0, 0, 0}));
    idleState.transitions.push_back({"Walk", {{engine::AnimatorConditionMode::If, "Moving", 0}}});
    auto& walkState = layer.AddState("Walk", Walk());
    walkState.transitions.push_back({"Idle", {{engine::AnimatorConditionMode::IfNot, "Moving", 0}}});
    // The figure plays the tool action itself, toward the side of its target.
    for (auto [state, side] : {std::pair{kChopRightState, 1.0f}, std::pair{kChopLeftState, -1.0f}}) {
        // No transition leads into the chop states; their names are public constants so that they
        // can be played by name.
        auto& chop = layer.AddState(state, Chop(state, side));
        chop.loop = false;
        // With no condition and an exit time of 1, the state falls back to Idle when its clip has
        // run through once.
        chop.transitions.push_back({"Idle", {}, true, 1.0f});
    }
    auto& doneState = layer.AddState("Done", Pose("Done", 0.4f, {0, 0.4f, 0}, {0, 0, 0}));
    doneState.loop = false;
    doneState.transitions.push_back({"Idle", {}, true, 1.0f});
    // This applies from any state, so Done can also cut into a chop before it has finished.
    layer.anyStateTransitions.push_back({"Done", {{engine::AnimatorConditionMode::If, "Done", 0}}});
    return controller;
}

// The name matters: clips find the corner by it, as a path below the root. Parenting without
// keeping the world position leaves the local position to be set in the root's space.
engine::Transform& Corner(engine::SceneObject& root, const char* name, const Vector3& at) {
    engine::SceneObject& corner = root.world().CreateObject(name);
    corner.transform().SetParent(&root.transform(), false);
    corner.transform().SetLocalPosition(at);
    return corner.transform();
}

}  // namespace

// The path alone decides which controller is used: if one is already registered there,
// buildController is not called, so two different controllers need two paths. The rest corners
// must match the ones the controller's clips are keyed around, since the clips overwrite them.
void BuildRig(engine::SceneObject& root, const char* controllerPath,
              std::shared_ptr<engine::AnimatorController> (*buildController)(), const RigCorners& rest) {
    // One controller per world, shared by every rig built in it.
    auto& resources = root.world().resources();
    auto controller = resources.Load<engine::AnimatorController>(controllerPath);
    if (!controller) {
        controller = buildController();
        resources.Register<engine::AnimatorController>(controllerPath, controller);
    }
    engine::Transform& tl = Corner(root, "TL", rest.tl);
    engine::Transform& tr = Corner(root, "TR", rest.tr);
    engine::Transform& bl = Corner(root, "BL", rest.bl);
    engine::Transform& br = Corner(root, "BR", rest.br);
    root.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
    // The corners have to exist by now, because the Distortion takes references to those very
    // transforms.
    root.AddWith<game::Distortion>([&](game::Distortion& d) {
        d.TL = engine::Ref<engine::Transform>(tl);
        d.TR = engine::Ref<engine::Transform>(tr);
        d.BL = engine::Ref<engine::Transform>(bl);
        d.BR = engine::Ref<engine::Transform>(br);
    });
}

void BuildDistortionRig(engine::SceneObject& root) {
    BuildRig(root, kDistortionControllerPath, BuildController, {kTL, kTR, kBL, kBR});
}

// Registers just the builder; the controller is not made until a rig is first built.
void RegisterDistortionRig(engine::World& world) {
    world.resources().RegisterTemplate(kDistortionRigPath, BuildDistortionRig);
}

}  // namespace content
