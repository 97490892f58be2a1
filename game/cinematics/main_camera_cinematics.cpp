// The cinematic side of the game camera: cinematics and their locks, camera instructions of
// cutscenes, the shake, the fade, the skip of a running cutscene, the audio listener and the bus
// channel "camera".
#include <algorithm>

#include "engine/audio/audio_listener.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/cinematic_screen.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/message.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

using engine::Vector3;

namespace {
bool DrawingInProgress() { return DrawingManager::instance && DrawingManager::instance->currentDrawing; }
bool IsZero(const Vector3& v) { return engine::SqrMagnitude(v) < 1e-10f; }
// Either answer may be null, so callers test it before use.
CinematicScreen* Screen() { return engine::Ask<CinematicScreen>(); }
CinematicBars* Bars() { return engine::Ask<CinematicBars>(); }
}  // namespace

// --- starting, retargeting and ending ------------------------------------------------------------------

void MainCamera::StartCinematicCommon(bool letterbox) {
    // A stroke in progress is cancelled before the new target and locks are set.
    if (DrawingInProgress()) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
    // Only slowed time is brought back to 1; a faster scale is left alone.
    if (time().timeScale < 1) {
        if (auto* screen = Screen()) screen->SetPlaySpeed(1);
    }
    if (letterbox) {
        if (auto* bars = Bars()) bars->ShowBars(true);
    }
}

void MainCamera::LockForCinematic(bool pPreventDamage, bool pPreventDrawing) {
    // EndCinematic reads this flag again, so it has to hold the same value at the start and the
    // end of a cinematic for the player's movement to be given back.
    if (!enableMovementDuringCinematics) SetPlayerMovement(false);
    inCutscene = true;
    preventDamage = pPreventDamage;
    preventDrawing = pPreventDrawing;
    // The listener is placed by the view as it is now, before the camera has travelled, and then
    // rides along as its child.
    MoveAudioListenerToView();
}

void MainCamera::StartCinematic(const Vector3& targetPoint, float zoomLevel, bool letterbox,
                                bool pPreventDamage, bool pPreventDrawing) {
    StartCinematicCommon(letterbox);
    SetTarget(targetPoint);
    // For a fixed point a zoom of 0 selects the default zoom, while the transform overload below
    // keeps the current one.
    SetZoom(zoomLevel);
    LockForCinematic(pPreventDamage, pPreventDrawing);
}

void MainCamera::StartCinematic(engine::Transform* targetTransform, const Vector3& offset, float zoomLevel,
                                bool letterbox, bool pPreventDamage, bool pPreventDrawing) {
    StartCinematicCommon(letterbox);
    targetOffset = offset;
    // With a null transform Destination falls back to the last targetVector, without the offset.
    targetObject = targetTransform;
    if (zoomLevel != 0) SetZoom(zoomLevel);
    LockForCinematic(pPreventDamage, pPreventDrawing);
}

void MainCamera::StartCinematic(engine::Transform* targetTransform, float zoomLevel, bool letterbox) {
    StartCinematic(targetTransform, Vector3(0.0f), zoomLevel, letterbox, true, true);
}

// Changes only the target, offset and zoom; locks, bars and the audio listener stay as the start
// left them.
void MainCamera::UpdateCinematic(engine::Transform* targetTransform, const Vector3& offset, float zoomLevel) {
    targetOffset = offset;
    targetObject = targetTransform;
    if (zoomLevel != 0) SetZoom(zoomLevel);
}

void MainCamera::UpdateCinematic(const Vector3& targetPoint, float zoomLevel) {
    SetTarget(targetPoint);
    SetZoom(zoomLevel);
}

void MainCamera::EndCinematic(bool handleUI) {
    if (auto* bars = Bars()) bars->HideBars(handleUI);
    // Without followPlayer the camera keeps its target, zoom and transition, and only the locks
    // and the screen are released.
    if (followPlayer) {
        SetZoom(defaultZoom);
        targetObject = PlayerTransform();
        targetOffset = engine::Vec::zero;
        transitionMode = CameraTransitionType::Decelerating;
        _speedMod = 1;
    }
    if (!enableMovementDuringCinematics) SetPlayerMovement(true);
    endWhenTargetReached = false;
    endWhenTargetReachedCounter = 0;
    // SkipSequence waits for this flag to fall, so each way of ending a cinematic has to come
    // through here.
    inCutscene = false;
    preventDamage = false;
    preventDrawing = false;
    if (auto* screen = Screen()) screen->HideSkipButton();
    RestoreAudioListener();
}

// Pass a float such as 2.0f: a bool picks the other overload, and an int or double is ambiguous
// and does not compile.
void MainCamera::EndCinematic(float delay) { StartRoutine(EndCinematicAfter(true, delay)); }

void MainCamera::EndCinematicDelay(bool handleUI, float delay) {
    StartRoutine(EndCinematicAfter(handleUI, delay));
}

// The wait is not tied to one cinematic and ends whichever is running when it is over, so start
// the next one only after the delay.
engine::Routine MainCamera::EndCinematicAfter(bool handleUI, float delay) {
    co_await engine::Seconds(delay);
    EndCinematic(handleUI);
}

// The delay starts to count once CheckArrival finds the camera near its target; 0 ends the
// cinematic in the first such step.
void MainCamera::EndWhenTargetReached(float delay) {
    endWhenTargetReached = true;
    endWhenTargetReachedCounter = delay;
}

// Works on the Player instance alone. A figure found only by its tag, as in PlayerFigure, is not
// locked.
void MainCamera::SetPlayerMovement(bool allowed) const {
    Player* player = Player::instance.get();
    if (!player) return;
    if (allowed)
        player->EnableMovement();
    else
        player->DisableMovement();
}

// --- fade and shake
// -----------------------------------------------------------------------------------------

void MainCamera::FadeCinematic(bool fadeOut) {
    if (auto* bars = Bars()) {
        if (fadeOut) {
            bars->FadeToBlack();
        } else {
            bars->FadeFromBlack();
        }
    }
}

void MainCamera::Shake(float factor, float time) {
    if (DrawingInProgress()) return;
    // A new shake replaces a running one and starts again at full strength.
    _shakeTimer = 0;
    shakeTrigger = false;
    shaking = true;
    shakeFactor = factor;
    shakeTime = time;
}

// --- camera instructions
// ------------------------------------------------------------------------------------

void MainCamera::ExecuteInstruction(const CutsceneInstruction& instruction) {
    const CameraInstructionInfo& info = instruction.cameraInfo;
    // Clears the move state of the previous instruction; an accelerating move would otherwise go
    // on along its old vector at its old speed.
    _currentSpeed = 0;
    _originalTargetVector = engine::Vec::zero;
    _lastDestinationMagnitude = 0;
    enableMovementDuringCinematics = info.enableMovement;
    // During a skip each move completes in one step, so the cutscene does not wait for camera
    // travel.
    transitionMode = _skippingCutscene ? CameraTransitionType::Instant : info.transition;
    // Zero means no change of size.
    if (info.targetOrthoSize != 0) targetOrthographicSize = info.targetOrthoSize;
    executingCutsceneAction = true;
    // Zero or a negative speed counts as 1, since the camera would otherwise stand still or move
    // away.
    _speedMod = info.cameraSpeed > 0 ? info.cameraSpeed : 1;

    const bool object = info.targetType == CinematicTarget::Object;
    Vector3 point = info.targetPosition;
    // The transform serves as a fixed point only if no position is given. It is read once and not
    // followed: a transform at (4, 0, 2) with offset (0, 1, 0) gives (4, 1, 2).
    if (info.targetTransform && IsZero(info.targetPosition))
        point = info.targetTransform->position() + info.offset;
    switch (info.state) {
        case CameraCutsceneAction::Start:
            // Only an object start passes on the instruction's own damage and drawing locks; a
            // point start sets both.
            if (object)
                StartCinematic(info.targetTransform.get(), info.offset, info.zoom, info.letterbox,
                               info.preventDamage, info.preventDrawing);
            else
                StartCinematic(point, info.zoom, info.letterbox, true, true);
            break;
        case CameraCutsceneAction::Update:
            if (object)
                UpdateCinematic(info.targetTransform.get(), info.offset, info.zoom);
            else
                UpdateCinematic(point, info.zoom);
            break;
        case CameraCutsceneAction::End:
            // If the camera follows the player, this replaces the transition and speed set above
            // with decelerating at speed 1.
            EndCinematic(true);
            // Ending is done at once; the other actions leave the flag to CheckArrival.
            executingCutsceneAction = false;
            break;
        case CameraCutsceneAction::Shake:
            Shake(info.shakeAmount, info.shakeDuration);
            break;
    }
}

// --- skipping ---------------------------------------------------------------------------------------------

void MainCamera::SkipCutscene() {
    if (!inCutscene) return;
    StartRoutine(SkipSequence());
}

// The picture starts to fade a quarter of a second before the sound stops and the jumps begin.
// After the cinematic ends, the sound returns a quarter of a second later and the picture another
// quarter after that.
engine::Routine MainCamera::SkipSequence() {
    FadeCinematic(true);
    // Has to be read before the volume is set to 0, as this is the value given back.
    _skipVolume = engine::AudioListener::volume();
    co_await engine::Seconds(0.25f);
    engine::AudioListener::SetVolume(0);
    _skipHoldsVolume = true;
    // From here ExecuteInstruction uses instant moves.
    _skippingCutscene = true;
    // A cinematic that never ends would leave the game silent: the skip gives up after a while.
    const float giveUpAt = time().time() + kSkipGiveUpTime;
    while (inCutscene && time().time() < giveUpAt) co_await engine::NextFrame();
    co_await engine::Seconds(0.25f);
    _skippingCutscene = false;
    ReleaseSkipVolume();
    co_await engine::Seconds(0.25f);
    FadeCinematic(false);
}

void MainCamera::ReleaseSkipVolume() {
    // Both the end of a skip and OnDestroy call this; the flag lets only the first give the volume
    // back, so a later change of volume is not overwritten.
    if (!_skipHoldsVolume) return;
    _skipHoldsVolume = false;
    engine::AudioListener::SetVolume(_skipVolume);
}

// --- the audio listener -----------------------------------------------------------------------------------

void MainCamera::MoveAudioListenerToView() {
    if (!_audioListener) return;
    _audioListener->transform().SetParent(&transform(), true);
    if (!camera) return;
    engine::RaycastHit hit;
    // The listener goes to the surface at the centre of the view. If the ray hits nothing, it
    // stays where the new parenting left it.
    if (engine::Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f}), hit))
        _audioListener->transform().SetPosition(hit.point);
}

void MainCamera::RestoreAudioListener() {
    engine::Transform* player = PlayerTransform();
    // Without a player figure the listener remains attached to the camera.
    if (!player || !_audioListener) return;
    _audioListener->transform().SetParent(player, false);
    // Comes after the parent change because the saved position is a local one and is applied
    // relative to the player.
    _audioListener->transform().SetLocalPosition(_audioListenerOrigLocal);
}

// --- the bus channel "camera"
// --------------------------------------------------------------------------------

void MainCamera::OnCameraMessage(const Message& message) {
    const std::string& text = message.message;
    if (text == "fadeout") FadeCinematic(true);
    if (text == "fadein") FadeCinematic(false);
    if (text == "boss") {
        // The first "boss" message only turns the mode on and keeps the current rotation settings;
        // a repeated one sets them back to 0.46 and 0.15.
        if (finalBossBehavior) {
            finalBossRotationMod = 0.46f;
            finalBossRotationSpeed = 0.15f;
        }
        finalBossBehavior = true;
    }
    if (text == "unboss") {
        finalBossBehavior = false;
        // The turning per step has ended with the mode, so the last yaw would otherwise remain.
        transform().SetRotation(engine::Quat::Euler(mainRot, 0, 0));
    }
    if (text == "restoreaudiolistener") RestoreAudioListener();
}

}  // namespace game
