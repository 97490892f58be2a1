#pragma once
// MainCamera: the game camera of every playable scene. In each physics step it moves toward its
// destination (a followed transform plus an offset, or a fixed point) along its own viewing axis at
// a follow distance set by the zoom, eases the zoom and the zoom-level offset, shakes, and fits its
// far clip plane to the terrain. Cinematics put it on another target for a while, with the letterbox
// bars, locks on the player's movement, damage and drawing, and the audio listener moved to what it
// looks at; a skip runs a cutscene to its end at once with the sound off.
#include <array>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"
#include "game/core/quality/quality_receivers.hpp"
#include "game/drawing/drawing_figures.hpp"

namespace engine {
class AudioListener;
class Camera;
class Transform;
struct Color;
}  // namespace engine

namespace game {

class Message;
class Stickman;

// It answers the figures (FigureCamera), the drawing manager (DrawingCamera) and the quality manager
// (QualityCamera) while it lives, and asks the screens through CinematicScreen and CinematicBars.
class MainCamera : public engine::Component, public FigureCamera, public DrawingCamera, public QualityCamera {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<MainCamera> f);

    static engine::Ref<MainCamera> instance;

    static constexpr float kArrivalDistance = 1;
    // A decelerating factor of 2 or more never settles; the move is held below it.
    static constexpr float kMaxDeceleratingFactor = 1.9f;
    // A skip gives up waiting for its cinematic to end after this many seconds of scaled time.
    static constexpr float kSkipGiveUpTime = 10;

    engine::Vector3 targetVector{0.0f};
    engine::Ref<engine::Transform> targetObject;
    std::array<engine::Plane, 6> frustum{};
    float baseOffset = 20;
    float zMod = 130;
    float zoom = 0.8f;
    float defaultZoom = 0.8f;
    float zoomLevelOffset = 0;
    float zoomLevelOffsetSpeed = 1;
    bool setup = false;
    bool endWhenTargetReached = false;
    float endWhenTargetReachedCounter = 0;
    CinematicTarget targetType = CinematicTarget::Position;
    bool followPlayer = true;
    int currentPreset = 1;
    engine::Vector3 mainPerspective{0, 40, -95};
    float mainFOV = 20;
    float mainRot = 30;
    engine::Vector3 mainPerspective_2{0, 40, -95};
    float mainFOV_2 = 15;
    float mainRot_2 = 20;
    bool executingCutsceneAction = false;
    CameraTransitionType transitionMode = CameraTransitionType::Decelerating;
    bool inCutscene = false;
    bool preventDamage = false;
    bool preventDrawing = false;
    bool updateDrawOnTop = false;
    engine::Vector3 targetOffset{0.0f};
    float targetOrthographicSize = 5;
    bool enableMovementDuringCinematics = false;
    bool shakeTrigger = false;
    float shakeFactor = 1;
    float shakeTime = 1;
    bool shaking = false;
    bool finalBossBehavior = false;
    float finalBossRotationMod = 0.46f;
    float finalBossRotationSpeed = 0.15f;
    engine::Ref<engine::Camera> camera;

    // --- engine hooks -------------------------------------------------------------------------------
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    // --- following and zoom -------------------------------------------------------------------------
    void SetupIntro() override;
    void Setup();
    void SetPreset(int preset) override;
    void SetTarget(engine::Transform* newTarget) { targetObject = newTarget; }
    void SetTarget(const engine::Vector3& newTarget);
    void SetZoom(float f);
    void SetZoomLevel(float zoomLevel, float speed);
    void ResetZoomLevel();
    void SetSpeedMod(float f) { _speedMod = f; }
    void SetBackgroundColor(const engine::Color& color);
    void ResetShakePos();
    void Enable();
    void Disable();
    void IntroAdjust();
    void UpdateFinalBoss();
    // The vector by which the camera moves in this physics step; keeps the move state of the mode.
    engine::Vector3 GetMoveDelta();
    engine::Vector3 Destination() const;

    // --- cinematics, shake and skipping -------------------------------------------------------------
    void StartCinematic(const engine::Vector3& targetPoint, float zoomLevel, bool letterbox,
                        bool pPreventDamage, bool pPreventDrawing);
    void StartCinematic(engine::Transform* targetTransform, const engine::Vector3& offset, float zoomLevel,
                        bool letterbox, bool pPreventDamage, bool pPreventDrawing);
    void StartCinematic(engine::Transform* targetTransform, float zoomLevel, bool letterbox);
    void UpdateCinematic(engine::Transform* targetTransform, const engine::Vector3& offset, float zoomLevel);
    void UpdateCinematic(const engine::Vector3& targetPoint, float zoomLevel);
    void EndCinematic(bool handleUI);
    void EndCinematic(float delay);
    void EndCinematicDelay(bool handleUI, float delay);
    void EndWhenTargetReached(float delay);
    void FadeCinematic(bool fadeOut);
    void Shake(float factor, float time);
    void ExecuteInstruction(const CutsceneInstruction& instruction);
    void SkipCutscene();
    bool skippingCutscene() const override { return _skippingCutscene; }

    // --- what the figures, the drawing manager and the quality manager ask ---------------------------
    bool damagePrevented() const override { return preventDamage; }
    bool cinematicRunning() const override { return inCutscene; }
    void GiveBackToPlayer() override;
    bool finalBossMode() const override { return finalBossBehavior; }
    bool drawingPrevented() const override { return preventDrawing; }
    bool projectionChanged() const override { return updateDrawOnTop; }
    void ClearProjectionChange() override { updateDrawOnTop = false; }
    bool cameraPlaced() const override { return setup; }
    void RestoreAudioListener();
    void OnCameraMessage(const Message& message);

    // --- what the tests and the other components read ------------------------------------------------
    float currentZoom() const { return _currentZoom; }
    float targetZoomLevelOffset() const { return _targetZoomLevelOffset; }
    float speedMod() const { return _speedMod; }
    float lastDestinationMagnitude() const { return _lastDestinationMagnitude; }
    engine::Vector3 zoomOffset() const { return _zoomOffset; }
    engine::Vector3 shakeDelta() const { return _shakeDelta; }
    engine::Vector3 restPosition() const { return _defaultShakePos; }
    engine::AudioListener* audioListener() const;

    static void RegisterEntryPoints(engine::EntryPoints<MainCamera> e) {
        e.add("Enable", &MainCamera::Enable);
        e.add("Disable", &MainCamera::Disable);
        e.add("IntroAdjust", &MainCamera::IntroAdjust);
        e.add("ResetShakePos", &MainCamera::ResetShakePos);
        e.add("ResetZoomLevel", &MainCamera::ResetZoomLevel);
        e.add("SkipCutscene", &MainCamera::SkipCutscene);
        e.add("RestoreAudioListener", &MainCamera::RestoreAudioListener);
        e.add("SetSpeedMod", &MainCamera::SetSpeedMod);
        e.add("SetZoom", &MainCamera::SetZoom);
    }

    // The figure the camera returns to: the scene's player, or in a scene without one the figure
    // whose object is tagged "Player".
    Stickman* PlayerFigure() const;
    engine::Transform* PlayerTransform() const;

private:
    void OfferAnswers();
    void SetPlayerMovement(bool allowed) const;
    float FollowDistance(float zoomValue) const;
    void EaseZoom();
    void EaseOrthographicSize();
    void CheckArrival();
    void StepShake();
    void FitFarClipPlane();
    void TurnForFinalBoss();
    void StartCinematicCommon(bool letterbox);
    void LockForCinematic(bool pPreventDamage, bool pPreventDrawing);
    void MoveAudioListenerToView();
    engine::Routine StartUp();
    engine::Routine IntroTransitionDelay(CameraTransitionType t, float d);
    engine::Routine EndCinematicAfter(bool handleUI, float delay);
    engine::Routine SkipSequence();
    void ReleaseSkipVolume();

    float _targetZoomLevelOffset = 0;
    float _speedMod = 1;
    float _maxSpeed = 0.2f;
    float _currentSpeed = 0;
    float _accelerationAmount = 0.0001f;
    engine::Vector3 _originalTargetVector{0.0f};
    float _lastDestinationMagnitude = 0;
    int _lastPreset = 1;
    engine::Vector3 _zoomOffset{0.0f};
    float _currentZoom = 0;
    bool _intro = false;
    float _shakeTimer = 0;
    engine::Vector3 _defaultShakePos{0.0f};
    engine::Vector3 _shakeDelta{0.0f};
    float _finalBossMidOffset = 0;
    bool _skippingCutscene = false;
    engine::Ref<engine::AudioListener> _audioListener;
    engine::Vector3 _audioListenerOrigLocal{0.0f};
    bool _firstEnabled = false;
    bool _subscribed = false;
    bool _skipHoldsVolume = false;  // a skip turned the sound off and has not given it back yet
    float _skipVolume = 1;          // the volume to give back
};

}  // namespace game
