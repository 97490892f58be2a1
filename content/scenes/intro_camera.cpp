/*
 * Plays the intro camera's single move as an animation clip built when the component is created.
 * Both end poses are worked out from the figure's position, and the finish takes its pitch and
 * distance from the MainCamera on the same object. The clip's closing events carry control on, one
 * of them by name to Opened, which runs onOpened.
 */
#include "content/scenes/intro_camera.hpp"

#include <cmath>
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "game/cinematics/main_camera.hpp"

namespace content {

namespace {

using engine::Vector3;

constexpr float kDegrees = 0.017453292f;
constexpr float kSeconds = 0.8f;
constexpr float kStartPitch = 20, kStartDistance = 12;
// The hand-over follows at zoom 1.2; without a base offset that is 24 units, as in the levels.
constexpr float kHandOverZoom = 1.2f;

// Where a camera of `pitch` degrees stands `distance` units back along its viewing axis from `at`.
Vector3 Behind(Vector3 at, float pitch, float distance) {
    // At pitch 20 and distance 12 the offset is about 4.10 up and 11.28 back along z.
    return at + Vector3(0, std::sin(pitch * kDegrees), -std::cos(pitch * kDegrees)) * distance;
}

std::shared_ptr<engine::AnimatorController> OpeningController(Vector3 from, float fromPitch, Vector3 to,
                                                              float toPitch) {
    auto clip = std::make_shared<engine::AnimationClip>("Intro Camera");
    for (int axis = 0; axis < 3; ++axis) {
        clip->SetCurve("", engine::ClipProperty::LocalPosition, axis,
                       engine::AnimationCurve::EaseInOut(0, from[axis], kSeconds, to[axis]));
    }
    clip->SetCurve("", engine::ClipProperty::LocalRotation, 0,
                   engine::AnimationCurve::EaseInOut(0, fromPitch, kSeconds, toPitch));
    clip->AddEvent({kSeconds, "IntroAdjust", {}});
    clip->AddEvent({kSeconds, "Opened", {}});
    auto controller = std::make_shared<engine::AnimatorController>("Intro Camera");
    controller->AddLayer("Base").AddState("Opening", clip).loop = false;
    return controller;
}

Vector3 HandOver(const game::MainCamera& main, Vector3 figureAt) {
    // zMod is negative, so the minus turns the sum into a positive distance: zMod -20 gives 24
    // with baseOffset 0, and 32 with baseOffset -8.
    return Behind(figureAt, main.mainRot, -(kHandOverZoom * main.zMod + main.baseOffset));
}

}  // namespace

void IntroCameraOpening::OnCreate() {
    auto* main = sceneObject().Get<game::MainCamera>();
    if (!main) return;
    // figureAt and the MainCamera values are read once here, so set them beforehand; later changes
    // don't reach the clip.
    const Vector3 from = Behind(figureAt, kStartPitch, kStartDistance);
    sceneObject().Add<engine::Animator>(
        OpeningController(from, kStartPitch, HandOver(*main, figureAt), main->mainRot));
}

}  // namespace content
