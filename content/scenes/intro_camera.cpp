#include "content/scenes/intro_camera.hpp"

#include <cmath>
#include <memory>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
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
    auto controller = std::make_shared<engine::AnimatorController>("Intro Camera");
    controller->AddLayer("Base").AddState("Opening", clip).loop = false;
    return controller;
}

}  // namespace

void AddIntroCameraOpening(engine::Camera& camera, Vector3 figureAt) {
    auto* main = camera.sceneObject().Get<game::MainCamera>();
    if (!main) return;
    main->baseOffset = 0;
    const float pitch = main->mainRot;
    const Vector3 from = Behind(figureAt, kStartPitch, kStartDistance);
    const Vector3 to = Behind(figureAt, pitch, -(kHandOverZoom * main->zMod + main->baseOffset));
    camera.transform().SetPosition(to);
    // The clip plays when the camera comes back on, as the canvas closes on the finished figure.
    camera.sceneObject().Add<engine::Animator>(OpeningController(from, kStartPitch, to, pitch));
}

}  // namespace content
