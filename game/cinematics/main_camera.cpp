/*
 * Each physics step rebuilds the camera's position from a stored rest position that holds no
 * shake: the move toward Destination() comes first, then zoom and arrival, then the new rest
 * position is saved and the shake is laid on top. GetMoveDelta leaves the remaining distance in
 * _lastDestinationMagnitude, which CheckArrival reads to finish an instruction or a cinematic.
 * OnPhysicsStep does nothing until Setup or SetupIntro has raised the setup flag. Code that places
 * the transform by other means has to store the rest position too, or the next step undoes its
 * move.
 */
#include "game/cinematics/main_camera.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

using engine::Vector3;
namespace Vec = engine::Vec;

engine::Ref<MainCamera> MainCamera::instance;

namespace {
// Gap at which the zoom and the orthographic size jump to their targets; easing by a fraction of
// the gap would otherwise only creep closer.
constexpr float kZoomSnap = 0.01f;
constexpr float kZoomLevelRate = 0.1f;  // zoom-level offset per second at speed 1
constexpr float kOrthoEase = 0.1f;
constexpr float kDecelerating = 0.095f;
constexpr float kTerrainRayLength = 1000;
constexpr float kIntroFarClip = 275;

// True for lengths below 0.00001, since the limit applies to the squared length.
bool IsZero(const Vector3& v) { return engine::SqrMagnitude(v) < 1e-10f; }
}  // namespace

// --- engine hooks -----------------------------------------------------------------------------------

void MainCamera::OnCreate() {
    camera = GetComponent<engine::Camera>();
    instance = this;
    OfferAnswers();
    if (camera) frustum = engine::CalculateFrustumPlanes(*camera);
}

void MainCamera::OnEnable() {
    // StartUp runs once in the component's life; enabling it again must not add a second
    // subscription.
    if (_firstEnabled) return;
    _firstEnabled = true;
    StartRoutine(StartUp());
}

engine::Routine MainCamera::StartUp() {
    // With the default target size of 5 the view opens wide and EaseOrthographicSize closes in:
    // 13.5, 12.65, 11.885 and so on.
    if (camera && !_intro) camera->orthographicSize = 13.5f;
    if (IsZero(targetVector)) targetVector = transform().position();
    // Subscribing comes before the wait below, so messages are handled even while no player figure
    // exists.
    if (Messenger::instance) {
        Messenger::instance->Subscribe("camera", {this, &MainCamera::OnCameraMessage});
        _subscribed = true;
    }
    while (!PlayerFigure()) co_await engine::NextFrame();
    // Until this has run, _audioListener is empty and the methods that move the listener return
    // early.
    if (auto* listener = world().FindObjectOfType<engine::AudioListener>()) {
        _audioListener = listener;
        _audioListenerOrigLocal = listener->transform().localPosition();
    }
}

void MainCamera::OnFrame() {
    // _lastPreset starts at 1, so a scene that keeps preset 1 is not placed from here, while one
    // set to 2 is placed on its first frame.
    if (currentPreset == _lastPreset) return;
    SetPreset(currentPreset);
    _lastPreset = currentPreset;
}

void MainCamera::OnLateFrame() {
    if (camera) frustum = engine::CalculateFrustumPlanes(*camera);
}

void MainCamera::OfferAnswers() {
    auto& providers = world().providers();
    providers.Offer<FigureCamera>(*this);
    providers.Offer<DrawingCamera>(*this);
    providers.Offer<QualityCamera>(*this);
}

void MainCamera::OnDestroy() {
    // Another camera may have taken over the static reference since; only the camera's own entry
    // is cleared.
    if (instance.get() == this) instance = nullptr;
    auto& providers = world().providers();
    // These three mirror OfferAnswers. An interface offered there and not withdrawn here would
    // leave the providers with a destroyed camera.
    providers.Withdraw<FigureCamera>(*this);
    providers.Withdraw<DrawingCamera>(*this);
    providers.Withdraw<QualityCamera>(*this);
    if (_subscribed && Messenger::instance)
        Messenger::instance->Unsubscribe("camera", {this, &MainCamera::OnCameraMessage});
    // The volume is global, so a camera destroyed in the middle of a skip has to give it back
    // itself.
    ReleaseSkipVolume();
}

// --- the player --------------------------------------------------------------------------------------

Stickman* MainCamera::PlayerFigure() const {
    // The tagged object is searched for only without a Player instance. The result is null if
    // nothing is tagged or the object has no Stickman.
    if (Player::instance) return Player::instance.get();
    engine::SceneObject* tagged = world().FindWithTag(TagConstants::Player);
    return tagged ? tagged->Get<Stickman>() : nullptr;
}

engine::Transform* MainCamera::PlayerTransform() const {
    Stickman* p = PlayerFigure();
    return p ? &p->transform() : nullptr;
}

// --- placement ----------------------------------------------------------------------------------------

float MainCamera::FollowDistance(float zoomValue) const { return zoomValue * zMod + baseOffset; }

Vector3 MainCamera::Destination() const {
    // A target object wins over targetVector, and targetOffset counts only for objects.
    if (targetObject) return targetObject->position() + _zoomOffset + targetOffset;
    return targetVector + _zoomOffset;
}

void MainCamera::OnPhysicsStep() {
    if (!setup) return;
    if (finalBossBehavior) UpdateFinalBoss();
    // Takes the last step's shake off before moving; otherwise the random offsets would add up and
    // the camera would drift.
    transform().SetPosition(_defaultShakePos);
    transform().SetPosition(transform().position() + GetMoveDelta());
    // The final boss mode turns the camera, and the zoom offset lies along its forward axis, so
    // there it is recomputed even when the zoom has settled.
    if (_currentZoom != zoom || zoomLevelOffset != _targetZoomLevelOffset || finalBossBehavior) EaseZoom();
    EaseOrthographicSize();
    CheckArrival();
    // Must stand between the move and the shake, so that the rest position has the one and not the
    // other.
    _defaultShakePos = transform().position();
    // While a drawing is in progress Shake returns without clearing the trigger, so the request is
    // tried again in the next step.
    if (shakeTrigger) Shake(shakeFactor, shakeTime);
    StepShake();
    if (!_intro) FitFarClipPlane();
}

// The zoom halves its gap in each step (0.8 to 1.2 goes 1.0, 1.1, 1.15), while the zoom-level
// offset moves at a constant rate: at speed 1 an offset of 0.5 takes five seconds. The min and max
// keep it from passing its target.
void MainCamera::EaseZoom() {
    if (std::fabs(zoom - _currentZoom) <= kZoomSnap)
        _currentZoom = zoom;
    else
        _currentZoom += (zoom - _currentZoom) * 0.5f;
    const float step = time().deltaTime() * kZoomLevelRate * zoomLevelOffsetSpeed;
    if (zoomLevelOffset < _targetZoomLevelOffset)
        zoomLevelOffset = std::min(zoomLevelOffset + step, _targetZoomLevelOffset);
    else
        zoomLevelOffset = std::max(zoomLevelOffset - step, _targetZoomLevelOffset);
    _zoomOffset = transform().forward() * FollowDistance(_currentZoom + zoomLevelOffset);
}

void MainCamera::EaseOrthographicSize() {
    if (!camera || camera->orthographicSize == targetOrthographicSize) return;
    float size = camera->orthographicSize + (targetOrthographicSize - camera->orthographicSize) * kOrthoEase;
    if (std::fabs(size - targetOrthographicSize) < kZoomSnap) size = targetOrthographicSize;
    camera->orthographicSize = size;
}

// An instruction counts as done within one unit of the destination. With endWhenTargetReached set,
// the countdown runs only in steps that find the camera that near, and then the cinematic ends.
void MainCamera::CheckArrival() {
    if (_lastDestinationMagnitude >= kArrivalDistance) return;
    if (!endWhenTargetReached) {
        executingCutsceneAction = false;
        return;
    }
    if (endWhenTargetReachedCounter > 0) endWhenTargetReachedCounter -= time().deltaTime();
    if (endWhenTargetReachedCounter <= 0) EndCinematic(true);
}

void MainCamera::StepShake() {
    if (!shaking) return;
    _shakeTimer += time().deltaTime();
    // Tested before the division below, so a shakeTime of 0 ends here. The last step adds no
    // offset.
    if (_shakeTimer >= shakeTime) {
        shaking = false;
        _shakeTimer = 0;
        return;
    }
    // The amplitude fades linearly: factor 2 and time 1 give a range of -1 to 1 after half a
    // second.
    const float a = (1 - _shakeTimer / shakeTime) * shakeFactor;
    engine::Random& random = world().random();
    const float up = random.Range(-a, a);
    const float left = random.Range(-a, a);
    _shakeDelta = Vec::up * up + Vec::left * left;
    transform().SetPosition(transform().position() + _shakeDelta);
}

void MainCamera::FitFarClipPlane() {
    if (!camera) return;
    const engine::Vector2 topMiddle(static_cast<float>(camera->pixelWidth()) * 0.5f,
                                    static_cast<float>(camera->pixelHeight()));
    // The ray through the middle of the top edge stands for the farthest ground in view, and the
    // farthest terrain hit along it is used.
    const engine::Ray ray = camera->ScreenPointToRay(topMiddle);
    float d = 0;
    for (const auto& hit : engine::Physics::RaycastAll(ray, kTerrainRayLength, LayerMaskConstants::Terrain))
        d = std::max(d, hit.distance);
    // With no terrain hit the far clip plane stays as it was.
    if (d == 0) return;
    float margin = 7;
    if (InExpansion()) {
        const engine::Scene* active = world().scenes().GetActiveScene();
        const std::string name = active ? active->name() : std::string();
        margin = (name == "Room17" || name == "Room1") ? 50 : 20;
    }
    // A hit at 150 with a near plane of 1 and the usual margin of 7 gives 158.
    camera->farClipPlane = d + camera->nearClipPlane + margin;
    updateDrawOnTop = true;
}

// --- moving toward the destination ------------------------------------------------------------------------

void MainCamera::TurnForFinalBoss() {
    const Vector3 e = transform().eulerAngles();
    const float x = targetObject ? targetObject->position().x : targetVector.x;
    // Yaw grows with the target's sideways distance from the stored middle: 10 units at 0.46 give
    // 4.6. Pitch and roll stay, and each step goes only the fraction finalBossRotationSpeed of the
    // way.
    const engine::Quaternion goal =
        engine::Quat::Euler(e.x, finalBossRotationMod * (x - _finalBossMidOffset), e.z);
    transform().SetRotation(engine::Quat::Lerp(transform().rotation(), goal, finalBossRotationSpeed));
}

Vector3 MainCamera::GetMoveDelta() {
    const Vector3 delta = Destination() - transform().position();
    if (finalBossBehavior) TurnForFinalBoss();
    const float sm = _speedMod;
    const float distance = engine::Magnitude(delta);
    switch (transitionMode) {
        case CameraTransitionType::Decelerating: {
            _lastDestinationMagnitude = distance;
            // Takes a fixed share of the remaining gap: at speed 1 a gap of 10 shrinks by 0.95 to
            // 9.05. From a speed of 20 upward the 1.9 limit holds.
            return delta * std::min({sm * kDecelerating, sm * _maxSpeed, kMaxDeceleratingFactor});
        }
        case CameraTransitionType::Accelerating: {
            // Captures the whole way once. Later steps add growing fractions of this vector, not
            // of the remaining gap, so a zero vector means that no run has begun.
            if (IsZero(_originalTargetVector)) {
                _originalTargetVector = delta;
                _lastDestinationMagnitude = distance;
            }
            // From rest at speed 1 the fractions are 0.0001, 0.0002 and so on, which add up to the
            // full way after about 141 steps.
            _currentSpeed += _accelerationAmount;
            Vector3 move = _originalTargetVector * std::min(_currentSpeed * sm, sm * _maxSpeed);
            engine::Log::Debug(std::to_string(engine::Magnitude(move)) + " - " + std::to_string(distance));
            // A growing distance means the camera has gone past the target. It then lands exactly
            // on it, and the zero magnitude lets CheckArrival see the arrival in this same step.
            if (distance > _lastDestinationMagnitude) {
                move = delta;
                _originalTargetVector = Vec::zero;
                _lastDestinationMagnitude = 0;
            } else {
                _lastDestinationMagnitude = distance;
            }
            return move;
        }
        case CameraTransitionType::Smooth: {
            _lastDestinationMagnitude = distance;
            // The speed modifier enters here and again in the next line, so during the build-up
            // speed 2 moves four times as far as speed 1.
            _currentSpeed += _accelerationAmount * sm;
            const Vector3 move = delta * std::min(_currentSpeed * sm, sm * _maxSpeed);
            // With a speed above 5 the factor can exceed 1; the move is then cut to the gap
            // itself.
            return engine::Magnitude(move) > distance ? delta : move;
        }
        case CameraTransitionType::Instant:
        default:
            _lastDestinationMagnitude = distance;
            return delta;
    }
}

// --- set-up and settings -----------------------------------------------------------------------------------

void MainCamera::SetupIntro() {
    followPlayer = false;
    _currentZoom = zoom;
    setup = true;
    if (camera) {
        camera->nearClipPlane = 1;
        camera->farClipPlane = kIntroFarClip;
        camera->orthographicSize = 5;
    }
    // Keeps OnPhysicsStep from refitting the far clip plane, so the value set above stands, and
    // keeps a later StartUp from changing the orthographic size.
    _intro = true;
    updateDrawOnTop = true;
}

void MainCamera::Setup() {
    followPlayer = true;
    targetObject = PlayerTransform();
    _currentZoom = zoom;
    // Set directly because OnPhysicsStep skips EaseZoom once the current zoom equals the wanted
    // one.
    _zoomOffset = transform().forward() * FollowDistance(_currentZoom);
    if (targetObject) transform().SetPosition(targetObject->position() + _zoomOffset);
    setup = true;
    _defaultShakePos = transform().position();
}

// Presets other than 1 and 2 change no lens or angle and only run Setup. The rotation has to be
// set before Setup, which derives the zoom offset from the forward axis. The position set here
// lasts only if there is no player to follow.
void MainCamera::SetPreset(int preset) {
    if (preset == 1 || preset == 2) {
        const bool first = preset == 1;
        if (camera) {
            camera->orthographic = false;
            camera->fieldOfView = first ? mainFOV : mainFOV_2;
        }
        transform().SetPosition(first ? mainPerspective : mainPerspective_2);
        transform().SetRotation(engine::Quat::Euler(first ? mainRot : mainRot_2, 0, 0));
        updateDrawOnTop = true;
    }
    Setup();
}

void MainCamera::SetTarget(const Vector3& newTarget) {
    // Destination prefers the object, so a fixed point takes effect only once the object is
    // cleared.
    targetObject = nullptr;
    targetVector = newTarget;
}

void MainCamera::SetZoom(float f) {
    // Zero asks for the default zoom. The zoom-level offset is sent back to 0 as well, so call
    // SetZoomLevel after this, not before.
    zoom = f == 0 ? defaultZoom : f;
    ResetZoomLevel();
}

void MainCamera::SetZoomLevel(float zoomLevel, float speed) {
    _targetZoomLevelOffset = zoomLevel;
    zoomLevelOffsetSpeed = speed;
}

void MainCamera::ResetZoomLevel() { SetZoomLevel(0, 1); }

void MainCamera::SetBackgroundColor(const engine::Color& color) {
    if (camera) camera->backgroundColor = color;
}

// Call this after moving the transform from outside, or the next physics step returns the camera
// to the old rest position.
void MainCamera::ResetShakePos() { _defaultShakePos = transform().position(); }

void MainCamera::Enable() {
    if (camera) camera->SetEnabled(true);
}

void MainCamera::Disable() {
    if (camera) camera->SetEnabled(false);
}

void MainCamera::IntroAdjust() {
    if (Player::instance) Player::instance->IntroFinished();
    endWhenTargetReached = false;
    endWhenTargetReachedCounter = 0;
    targetObject = PlayerTransform();
    followPlayer = true;
    // Both values are set together so that no zoom easing follows; the offset below is therefore
    // computed here.
    _currentZoom = zoom = 1.2f;
    defaultZoom = 1;
    targetOffset = Vec::zero;
    _zoomOffset = transform().forward() * FollowDistance(1.2f + zoomLevelOffset);
    transitionMode = CameraTransitionType::Instant;
    SetEnabled(true);
    // An animator left running could go on writing the transform that the physics step now
    // controls.
    if (auto* animator = sceneObject().Get<engine::Animator>()) animator->SetEnabled(false);
    // The camera stays locked onto the player for a quarter of a second and only then starts to
    // trail behind.
    StartRoutine(IntroTransitionDelay(CameraTransitionType::Decelerating, 0.25f));
    _defaultShakePos = transform().position();
}

engine::Routine MainCamera::IntroTransitionDelay(CameraTransitionType t, float d) {
    co_await engine::Seconds(d);
    transitionMode = t;
}

void MainCamera::UpdateFinalBoss() {
    // Zero doubles as "not taken yet". The first nonzero player x is kept, also for a later boss
    // phase.
    if (_finalBossMidOffset != 0) return;
    if (engine::Transform* p = PlayerTransform()) _finalBossMidOffset = p->position().x;
}

engine::AudioListener* MainCamera::audioListener() const { return _audioListener.get(); }

// The strings are the names used in scene files, so a renamed member has to keep its string here.
void MainCamera::DescribeFields(engine::Fields<MainCamera> f) {
    f.add("baseOffset", &MainCamera::baseOffset).add("zMod", &MainCamera::zMod);
    f.add("zoom", &MainCamera::zoom).add("defaultZoom", &MainCamera::defaultZoom);
    f.add("zoomLevelOffsetSpeed", &MainCamera::zoomLevelOffsetSpeed);
    f.add("followPlayer", &MainCamera::followPlayer).add("currentPreset", &MainCamera::currentPreset, 1, 2);
    f.add("mainPerspective", &MainCamera::mainPerspective).add("mainFOV", &MainCamera::mainFOV, 1.0f, 179.0f);
    f.add("mainRot", &MainCamera::mainRot);
    f.add("mainPerspective_2", &MainCamera::mainPerspective_2)
        .add("mainFOV_2", &MainCamera::mainFOV_2, 1.0f, 179.0f);
    f.add("mainRot_2", &MainCamera::mainRot_2);
    f.add("targetOrthographicSize", &MainCamera::targetOrthographicSize);
    f.add("enableMovementDuringCinematics", &MainCamera::enableMovementDuringCinematics);
    f.add("shakeFactor", &MainCamera::shakeFactor).add("shakeTime", &MainCamera::shakeTime);
}

}  // namespace game
