/*
 * Drives the shared main camera from a trigger volume. An enter event records the player, and from
 * then on OnFrame decides each frame whether to apply the zoom offset and the optional fixed
 * target again, or to let go. The first enable caches the collider, squared radius and offset
 * which that work needs. Both ways out, the exit event and Leave, hand the camera's target back
 * only outside a cinematic.
 */
#include "game/cinematics/camera_zoom_zone.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

// Nearer levels give positive offsets and farther ones negative; Default has no case of its own
// and falls through to 0.
float ZoomLevelOffset(ZoomLevel level) {
    switch (level) {
        case ZoomLevel::Nearest:
            return 2.0f;
        case ZoomLevel::Near:
            return 1.0f;
        case ZoomLevel::Far:
            return -0.125f;
        case ZoomLevel::Farthest:
            return -0.35f;
        case ZoomLevel::SuperMondoRidiculousFar:
            return -1.0f;
        default:
            return 0;
    }
}

namespace {
bool DrawingInProgress() { return DrawingManager::instance && DrawingManager::instance->currentDrawing; }
MainCamera* Camera() { return MainCamera::instance.get(); }
bool InCinematic() { return Camera() && Camera()->inCutscene; }
}  // namespace

void CameraZoomZone::OnEnable() {
    PlayerTrigger::OnEnable();
    // _collider doubles as the set-up flag: once it is found, later enables keep the cached radius
    // and offset, so a change of level after that has no effect.
    if (_collider) return;
    _collider = GetComponent<engine::Collider>();
    float radius = 0;
    // A sphere gives its own radius; for other shapes the half extent of the bounds along z stands
    // in for it.
    if (auto* sphere = GetComponent<engine::SphereCollider>())
        radius = sphere->radius();
    else if (_collider)
        radius = _collider->bounds().extents.z;
    _sqrDistance = radius * radius;
    _zoomOffset = ZoomLevelOffset(level);
}

bool CameraZoomZone::DrawingConditionHolds() const { return !activeWhileDrawing || DrawingInProgress(); }

void CameraZoomZone::OnTriggerEnter(engine::Collider& other) { CheckForPlayer(other); }

void CameraZoomZone::CheckForPlayer(engine::Collider& other) {
    if (!DrawingConditionHolds() || InCinematic()) return;
    if (Stickman* player = LivingPlayer(other)) {
        _player = player;
        _playerIsPresent = true;
    }
}

void CameraZoomZone::OnTriggerExit(engine::Collider& other) {
    PlayerTrigger::OnTriggerExit(other);
    ResetZoomLevel();
    // Only a zone with a zoomPoint takes the camera off the player, so only such a zone has to
    // give it back here.
    if (zoomPoint && !InCinematic()) BackToPlayer();
}

void CameraZoomZone::OnFrame() {
    if (!_playerIsPresent) return;
    if (ShouldLeave()) {
        Leave();
        return;
    }
    Stay();
}

bool CameraZoomZone::ShouldLeave() const {
    if (InCinematic()) return true;
    Stickman* player = Camera() ? Camera()->PlayerFigure() : _player.get();
    if (player && player->isDead) return true;
    return !DrawingConditionHolds();
}

void CameraZoomZone::Leave() {
    // Clearing the flag first keeps OnFrame from leaving again on the next frame. A running
    // cutscene then keeps its own zoom and target.
    _playerIsPresent = false;
    if (InCinematic()) return;
    ResetZoomLevel();
    BackToPlayer();
}

void CameraZoomZone::Stay() {
    MainCamera* camera = Camera();
    if (!camera) return;
    float offset = _zoomOffset;
    if (distanceSensitive && _sqrDistance > 0) {
        Stickman* player = camera->PlayerFigure();
        engine::Collider* body = player ? player->collider.get() : nullptr;
        if (body && _collider) {
            const float d2 = engine::SqrMagnitude(body->bounds().center - _collider->bounds().center);
            // Fades the offset by squared distance: with a radius of 4 and the player 2 away, 1 -
            // 4/16 keeps 0.75 of it. The clamp holds it at 0 beyond the radius, where the zoom
            // would otherwise reverse.
            offset *= std::clamp(1 - d2 / _sqrDistance, 0.0f, 1.0f);
        }
    }
    camera->SetZoomLevel(offset, speed);
    if (!zoomPoint) return;
    camera->followPlayer = false;
    EndCameraInstruction();
    camera->SetSpeedMod(15);
    camera->transitionMode = CameraTransitionType::Smooth;
    camera->SetTarget(zoomPoint.get());
}

void CameraZoomZone::ResetZoomLevel() {
    if (Camera() && Camera()->zoomLevelOffset != 0) Camera()->ResetZoomLevel();
}

// Uses the camera unchecked, so callers must have made sure there is one, as Stay and BackToPlayer
// do.
void CameraZoomZone::EndCameraInstruction() const {
    CutsceneInstruction end;
    end.cameraInfo.state = CameraCutsceneAction::End;
    Camera()->ExecuteInstruction(end);
}

void CameraZoomZone::BackToPlayer() const {
    MainCamera* camera = Camera();
    if (!camera) return;
    EndCameraInstruction();
    camera->SetTarget(camera->PlayerTransform());
    camera->SetSpeedMod(1);
    camera->followPlayer = true;
}

void CameraZoomZone::DescribeFields(engine::Fields<CameraZoomZone> f) {
    PlayerTrigger::DescribeFields(f);
    f.add("activeWhileDrawing", &CameraZoomZone::activeWhileDrawing);
    f.add("distanceSensitive", &CameraZoomZone::distanceSensitive);
    f.add("zoomPoint", &CameraZoomZone::zoomPoint);
    f.add("speed", &CameraZoomZone::speed);
    f.add("level", &CameraZoomZone::level);
}

}  // namespace game
