/*
 * Animates a drawn tool by moving the four corners of its rest square. Each swing is worked out as
 * a list of angles, every corner is turned by those angles about the centre, and the results
 * become position keys. BuildRig receives the corners and the controller's build function.
 */
#include "content/templates/tool_rig.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::ClipProperty;
using engine::Vector3;

namespace {

constexpr const char* kToolControllerPath = "Animators/ToolDistortion";
constexpr Vector3 kTL{-1, 1, 0}, kTR{1, 1, 0}, kBL{-1, -1, 0}, kBR{1, -1, 0};

// Positive degrees turn counterclockwise about the origin: the top left corner (-1, 1) turned by
// 90 lands on (-1, -1).
Vector3 Turned(const Vector3& p, float degrees) {
    const float a = degrees * 0.017453292f;
    return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a), p.z};
}

// A swing: the tool turns back by `windUp` degrees, then forward through `through`, then rests.
std::shared_ptr<engine::AnimationClip> Swing(const char* name, float length, float windUp, float through) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->length = length;
    // For "chopright", 0.6 long, this gives 35 degrees at 0.21, -60 at 0.36 and 0 at 0.6, so each
    // swing ends in the rest pose that Idle holds.
    const std::vector<std::pair<float, float>> turns = {
        {0, 0}, {length * 0.35f, windUp}, {length * 0.6f, through}, {length, 0}};
    for (auto [corner, at] :
         {std::pair{"TL", kTL}, std::pair{"TR", kTR}, std::pair{"BL", kBL}, std::pair{"BR", kBR}}) {
        std::vector<std::pair<float, Vector3>> keys;
        keys.reserve(turns.size());
        for (auto [time, degrees] : turns) keys.emplace_back(time, Turned(at, degrees));
        clip->SetVectorKeys(corner, ClipProperty::LocalPosition, keys);
    }
    return clip;
}

std::shared_ptr<engine::AnimatorController> BuildController() {
    auto controller = std::make_shared<engine::AnimatorController>("ToolDistortion");
    auto& layer = controller->AddLayer("Base");
    layer.defaultState = "Idle";
    layer.AddState("Idle", Swing("Idle", 1.0f, 0, 0));
    // No transition leads from Idle into a swing, so these state names are what a caller has to
    // play; the way back is taken at the clip's end.
    for (auto [state, clip] : {std::pair{"chopright", Swing("chopright", 0.6f, 35, -60)},
                               std::pair{"attackright", Swing("attackright", 0.5f, 50, -80)}}) {
        auto& swing = layer.AddState(state, clip);
        swing.loop = false;
        swing.transitions.push_back({"Idle", {}, true, 1.0f});
    }
    return controller;
}

}  // namespace

void BuildToolRig(engine::SceneObject& root) {
    BuildRig(root, kToolControllerPath, BuildController, {kTL, kTR, kBL, kBR});
}

void RegisterToolRig(engine::World& world) { world.resources().RegisterTemplate(kToolRigPath, BuildToolRig); }

}  // namespace content
