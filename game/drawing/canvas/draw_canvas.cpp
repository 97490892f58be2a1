/*
 * Splits the touch question in two: OnFrame judges a press once, when it begins, and MousePresent
 * combines that stored verdict with a fresh ray test on each call. The camera and colliders both
 * need are gathered in OnCreate. DrawOnTopCamera works separately, polling a change flag on
 * DrawingCamera and clearing it after copying.
 */
#include "game/drawing/canvas/draw_canvas.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/drawing/drawing_figures.hpp"

namespace game {

namespace {
constexpr const char* kColorPickerTag = "ColorPicker";
}

void DrawCanvas::OnCreate() {
    if (engine::SceneObject* cam = world().FindWithTag("CanvasCamera"))
        _canvasCamera = cam->Get<engine::Camera>();
    for (engine::Collider* c : GetComponents<engine::Collider>()) _colliders.emplace_back(c);
}

void DrawCanvas::OnFrame() {
    const engine::Input& input = world().system<engine::Input>();
    // Only finger 0 is judged, so a second finger landing elsewhere does not alter the verdict of
    // the stroke in progress.
    const bool pressedNow = std::any_of(
        input.touches().begin(), input.touches().end(),
        [](const engine::Touch& t) { return t.fingerId == 0 && t.phase == engine::TouchPhase::Began; });
    if (!pressedNow) return;
    const engine::UISystem* ui = world().findSystem<engine::UISystem>();
    const engine::SceneObject* under = ui ? ui->Raycast(input.pointerPosition()) : nullptr;
    // The verdict stands until finger 0 presses again, so a drag that starts on the strip and
    // slides onto the canvas stays rejected. With no UI system, or nothing under the pointer, the
    // press counts as valid.
    _validTouch = !(under && under->tag == kColorPickerTag);
}

bool DrawCanvas::MousePresent() const {
    const engine::Input& input = world().system<engine::Input>();
    if (!_validTouch || !input.pointerHeld() || !_canvasCamera) return false;
    engine::RaycastHit hit;
    const engine::Ray ray = _canvasCamera->ScreenPointToRay(input.pointerPosition());
    if (!engine::Physics::Raycast(ray, hit, kRayLength)) return false;
    return std::any_of(_colliders.begin(), _colliders.end(), [&](const engine::Ref<engine::Collider>& c) {
        return c && c.get() == hit.collider.get();
    });
}

void DrawOnTopCamera::OnCreate() { camera = GetComponent<engine::Camera>(); }

void DrawOnTopCamera::OnFrame() {
    engine::Camera* main = engine::Camera::main();
    DrawingCamera* game = world().providers().Find<DrawingCamera>();
    // The flag is cleared only after a copy, so a change noticed while a camera is still absent is
    // picked up on a later frame.
    if (!main || !game || !game->projectionChanged() || !camera) return;
    camera->fieldOfView = main->fieldOfView;
    camera->farClipPlane = main->farClipPlane;
    camera->nearClipPlane = main->nearClipPlane;
    game->ClearProjectionChange();
}

void DrawCanvas::DescribeFields(engine::Fields<DrawCanvas> f) {
    f.add("screenScale", &DrawCanvas::screenScale);
}

}  // namespace game
