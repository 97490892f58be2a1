/*
 * Moves a figure, works its tools and keeps its health from one physics step: OnPhysicsStep walks
 * and acts in UpdateAlive, then handles damage and shrinking, or counts down to UpdateDead once
 * isDead is set. Walk requests from paths, cutscenes and water avoidance set _target and
 * movingTowardTarget; the next UpdateAlive does the walking and switches currentAction. Action
 * changes go through SetAction, whose Idle case is the shared reset of movement, path, cutscene
 * flag and interact target. The body drawing supplies the rig, animator and hands, so code that
 * uses them allows for having none.
 */
#include "game/actors/stickman.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/actors/interact_target.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/actors/pathfinding_component.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector2;
using engine::Vector3;

bool Stickman::SkippingCutscene() {
    const FigureCamera* camera = CinematicCamera();
    return camera && camera->skippingCutscene();
}

bool Stickman::CutsceneIsActive() {
    const FigureCutscenes* cutscenes = Cutscenes();
    return cutscenes && cutscenes->cutsceneActive();
}

namespace {

constexpr const char* kShadowTemplate = "Prefabs/StickmanShadow";
constexpr float kArrivalDistance = 0.1f;
constexpr float kWaterStopNoted = 0.5f;  // a target this near is the stop already noted
constexpr float kInkSpeed = 0.15f;
constexpr float kFlashPhase = 0.18f;
constexpr float kShadowRayLength = 40;
constexpr float kTan35 = 0.70020753f;
constexpr int kStuckLimit = 30;
constexpr float kStuckMovement = 0.05f;  // squared distance that counts as not having moved

bool IsToolAction(StickmanAction action) {
    return action == StickmanAction::Chopping || action == StickmanAction::Attacking ||
           action == StickmanAction::Unlocking || action == StickmanAction::Interacting;
}

// A part of the step counts as walking outside -0.1..0.1; a walk stops only strictly inside it.
bool OutsideDeadZone(float x) { return x < -0.1f || x > 0.1f; }
// At exactly 0.1 both tests keep the present state: too small to start a walk, too large to end
// one.
bool OutsideOrOnDeadZone(float x) { return x <= -0.1f || x >= 0.1f; }

}  // namespace

Stickman::Stickman() = default;

StickmanDrawing* Stickman::stickman() const { return _stickmanDrawing.get(); }
InteractTarget* Stickman::interactTarget() const { return _interactTarget.get(); }

Distortion* Stickman::rig() const { return _stickmanDrawing ? _stickmanDrawing->distortion.get() : nullptr; }

// --- life cycle ------------------------------------------------------------------------------------

void Stickman::OnCreate() {
    collider = GetComponent<engine::Collider>();
    rigidbody = GetComponent<engine::Rigidbody>();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
    bounds = engine::Bounds(Vector3(0.0f), Vector3(10.0f));

    engine::SceneObject& feet = world().CreateObject("FootOffset", sceneObject().scene());
    feet.transform().SetParent(&transform(), true);
    footOffset = &feet;

    if (world().resources().FindTemplate(kShadowTemplate)) {
        _shadowTemplate = kShadowTemplate;
    } else {
        engine::Log::Warning(std::string("No shadow template at ") + kShadowTemplate +
                             "; the figure casts none");
    }

    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        audioSource = &sceneObject().AddWith<engine::AudioSource>([](engine::AudioSource& source) {
            source.playOnAwake = false;
            source.maxDistance = 35;
            source.rolloffMode = engine::AudioRolloffMode::Linear;
            source.dopplerLevel = 0;
            source.spatialBlend = 0;
        });
    }
}

void Stickman::OnStart() {
    _damageMaterial = engine::Material::Create("Shaders/BlackLine", OlvexColors::DamageRed);
    // The zero vector doubles as "no target": StopMovement resets to it and HitWater returns early
    // on it.
    _target = Vector2(0.0f);
    FindCompanions();
    SetYWalking(yWalking);
}

void Stickman::FindCompanions() {
    // The bubble may wait inactive until a cutscene or a script first speaks through it.
    if (!speechBubble) speechBubble = GetComponentInChildren<SpeechBubble>(true);
    pathfinder = GetComponent<PathfindingComponent>();
}

void Stickman::OnPhysicsStep() {
    const float dt = time().deltaTime();
    bounds.center = transform().position();
    if (isDead) {
        // Die took this time from the body's Kill; once it has run out, UpdateDead is called on
        // each further step.
        if (_deathCounter > 0) {
            _deathCounter -= dt;
        } else {
            UpdateDead();
        }
        return;
    }
    UpdateAlive();
    UpdateHealthAndDamage();
    if (_shrinking) {
        _shrinkingCounter += dt;
        const float t = _shrinkTime > 0 ? _shrinkingCounter / _shrinkTime : 1;
        transform().SetLocalScale(engine::Lerp(_preShrinkScale, Vector3(0.0f), t));
    }
}

void Stickman::OnLateFrame() { UpdateShadow(); }

// --- walking and acting ------------------------------------------------------------------------------

Vector3 Stickman::TargetPoint() const {
    const Vector3 at = transform().position();
    if (!yWalking) return {_target.x, at.y, _target.y};
    const float f = footOffset ? footOffset->transform().localPosition().x : 0;
    return {_target.x + f, _target.y + f, at.z};
}

void Stickman::UpdateAlive() {
    if (walkTrigger) {
        WalkToPoint(walkLocation);
        walkTrigger = false;
    }
    _realSpeed = speed;
    float a = 0, b = 0;
    Vector3 P(0.0f);
    if (movingTowardTarget) {
        P = TargetPoint();
        const Vector3 at = transform().position();
        const Vector3 d = P - at;
        const float u = d.x;
        const float v = yWalking ? d.y : d.z;
        // Turns the angle into a clockwise heading with 0 along +z (or +y): +x gives 0 + 450,
        // which is 90 modulo 360, and -x gives -180 + 450 = 270. The 450 keeps the sum positive,
        // which fmod needs to give a result from 0 up to 360.
        angleToTarget = std::fmod(std::atan2(v, u) * -57.29578f + 450.0f, 360.0f);
        // The speed enters twice, here and in _realSpeed: at 0.2 with both factors 1, s is 2 long
        // and the step is 2 * 0.2 = 0.4 units per physics step. a and b stay free of the factors,
        // so ink or a slow cutscene walk cannot bring them into the dead zone tested below.
        const Vector3 s = engine::Normalized(d) * (10 * speed);
        a = s.x;
        b = yWalking ? s.y : s.z;
        _realSpeed = speed * cutsceneSpeedMod * speedMod;
        const Vector3 step = (yWalking ? Vector3(a, b, 0) : Vector3(a, 0, b)) * _realSpeed;
        // A step longer than the rest of the way would overshoot the goal, so the figure is put on
        // it: with 0.3 left and a step of 0.4 it lands exactly on P.
        if (engine::SqrMagnitude(d) < engine::SqrMagnitude(step)) {
            transform().SetPosition(P);
        } else if (yWalking || step.x != 0 || step.z != 0) {
            transform().SetPosition(at + step);
        }
    }

    UpdateInput();

    // A liquid may have killed the figure; a dead figure neither acts nor walks on.
    if (!CheckLiquids()) return;

    if (_walkTargetJustUpdated && pathWalking) {
        StopFollowingPath();
        _stuckUpdates = 0;
    }

    UpdateToolHit();

    // Being in reach is enough; the figure need not arrive at its walk target. The action chosen
    // calls StopMovement, which clears movingTowardTarget and so keeps the arrival test below from
    // firing in the same step.
    if ((currentAction == StickmanAction::None || currentAction == StickmanAction::Idle ||
         currentAction == StickmanAction::Walking) &&
        _interactTarget && _interactTarget->PlayerInReach()) {
        SetInteractTargetAction();
    }

    if (movingTowardTarget && Arrived(P)) {
        OnArrival();
    } else if (!IsToolAction(currentAction)) {
        // A tool action begun in this step stopped the walk; the step taken before must not undo it.
        if (!moving) {
            if (OutsideDeadZone(a) || OutsideDeadZone(b) || movingTowardTarget)
                SetAction(StickmanAction::Walking);
        } else if (!OutsideOrOnDeadZone(a) && !OutsideOrOnDeadZone(b) && !movingTowardTarget) {
            SetAction(StickmanAction::Idle);
        }
    }

    if (_anim) {
        _anim->SetFloat("MoveDirection", angleToTarget / 360.0f);
        _anim->SetBool("Moving", moving);
    }
    if (!pathWalking) _pathAroundWater = false;
}

// Returns false only for a dead figure; isDead is read last because CheckCollision may have killed
// it. lastPosition moves on only while no liquid is touched, so it keeps the last spot clear of
// liquid, and the same test lifts the ink slowdown on leaving.
bool Stickman::CheckLiquids() {
    LiquidQueries* liquids = engine::Ask<LiquidQueries>();
    if (!liquids) return true;
    if (!liquids->CheckCollision(*this)) {
        lastPosition = transform().position();
        if (inInk) SetInInk(false);
    }
    return !isDead;
}

// On the ground the live _target is compared, so a target changed since P was worked out already
// counts, and height is ignored. With yWalking the P of this step is used.
bool Stickman::Arrived(const Vector3& P) const {
    const Vector3 at = transform().position();
    const float distance =
        yWalking ? engine::Distance(at, P) : engine::Distance(Vector2(at.x, at.z), _target);
    return distance < kArrivalDistance;
}

// An interact target takes precedence over a path: when it is out of reach everything is
// cancelled, even with path points left. Otherwise each arrival takes the next point: for A, B, C
// the arrival at A sends the figure to B, and the arrival at C finds the queue empty and ends in
// Idle.
void Stickman::OnArrival() {
    if (_interactTarget) {
        if (_interactTarget->PlayerInReach()) {
            SetInteractTargetAction();
        } else {
            CancelAction();
        }
    } else if (pathWalking) {
        if (_walkPath.empty()) {
            StopFollowingPath();
            SetAction(StickmanAction::Idle);
        } else {
            const Vector3 next = _walkPath.front();
            _walkPath.pop_front();
            WalkToPoint(next);
        }
    } else {
        SetAction(StickmanAction::Idle);
    }
}

// Two flags on the rig time the work: actionTrigger lands the blow, actionEndTrigger ends the
// action. Both can be up in one step, and then the blow has to come first because CancelAction
// drops the target.
void Stickman::UpdateToolHit() {
    Distortion* body = rig();
    if (!body) return;
    if (!IsToolAction(currentAction)) {
        // A blow left over from a broken-off action must not strike as soon as the next one
        // starts.
        body->actionTrigger = false;
        return;
    }
    if (body->actionTrigger) {
        body->actionTrigger = false;
        if (_interactTarget) {
            if (_interactTarget->Supports(ToolType::None)) {
                _interactTarget->Interact(ToolType::None, 0, OlvexColor::None, nullptr);
            } else if (activeTool) {
                _interactTarget->Interact(activeTool->toolType(), activeTool->toolPower(),
                                          activeTool->toolColor(), this);
            }
        }
        if (_anim) _anim->speed = 1;
    }
    if (body->actionEndTrigger) {
        body->actionEndTrigger = false;
        CancelAction();
    }
}

void Stickman::UpdateInput() { _walkTargetJustUpdated = false; }

void Stickman::SetInteractTarget(InteractTarget* target) { _interactTarget = target; }

// When the target does not take bare hands and no tool is held, the result is Idle, and SetAction
// then lets the target go, so UpdateAlive does not try again on the next step.
void Stickman::SetInteractTargetAction() {
    StickmanAction action = StickmanAction::Idle;
    if (_interactTarget && _interactTarget->Supports(ToolType::None)) {
        action = StickmanAction::Interacting;
    } else if (activeTool) {
        action = GetAction();
    }
    SetAction(action);
}

// Sets the goal and leaves currentAction alone; UpdateAlive sees movingTowardTarget and switches
// to Walking. A running path is kept too, which lets OnArrival call this for each of its points.
void Stickman::WalkToPoint(const Vector2& newTarget) {
    _target = newTarget;
    movingTowardTarget = true;
}

void Stickman::WalkToPoint(const Vector3& newTarget) {
    WalkToPoint(Vector2(newTarget.x, yWalking ? newTarget.y : newTarget.z));
}

void Stickman::StopMovement() {
    movingTowardTarget = false;
    moving = false;
    _target = Vector2(0.0f);
    if (rigidbody && !rigidbody->isKinematic()) rigidbody->SetVelocity(Vector3(0.0f));
    _pathAroundWater = false;
}

void Stickman::StopFollowingPath() {
    pathWalking = false;
    _walkPath.clear();
}

// currentAction is written first because CorrectAnimatorSpeed reads it at the end. Idle is the
// full reset; by clearing executingCutsceneAction it also marks a cutscene's walk or action as
// finished.
void Stickman::SetAction(StickmanAction newAction) {
    currentAction = newAction;
    switch (newAction) {
        case StickmanAction::Idle:
            StopMovement();
            StopFollowingPath();
            executingCutsceneAction = false;
            if (_interactTarget) {
                _interactTarget->SetTargeted(false);
                _interactTarget.reset();
            }
            break;
        case StickmanAction::Walking:
            moving = true;
            break;
        case StickmanAction::Chopping:
        case StickmanAction::Attacking:
        case StickmanAction::Unlocking:
        case StickmanAction::Interacting:
            StartToolAction(newAction);
            break;
        default:
            break;
    }
    CorrectAnimatorSpeed();
}

// Stops the walk, then picks the hand by the side the target is on: target x 4 against figure x 6
// gives the left, equal x the right. Without a target the last hand stays. The hand must be
// settled before the tool and animator calls that use it.
void Stickman::StartToolAction(StickmanAction action) {
    StopMovement();
    if (_interactTarget) {
        activeHand =
            _interactTarget->transform().position().x >= transform().position().x ? Hand::Right : Hand::Left;
    }
    if (activeTool) activeTool->SetHand(activeHand, HandPoint(activeHand));
    const bool right = activeHand == Hand::Right;
    if (_anim) {
        _anim->SetBool("EnableActions", true);
        _anim->SetBool("RightHandActive", right);
        _anim->SetTrigger("Chop");
        _anim->Play(right ? "player_chop_right" : "player_chop_left", 0, 0);
    }
    if (audioSource && activeTool && activeTool->toolType() == ToolType::Sword && soundSword) {
        audioSource->PlayOneShot(soundSword);
    }
    if (activeTool && action != StickmanAction::Interacting) activeTool->PlayInteractAnimation();
}

engine::Transform* Stickman::HandPoint(Hand hand) const {
    if (!_stickmanDrawing) return nullptr;
    return hand == Hand::Right ? _stickmanDrawing->rightHandWorld.get()
                               : _stickmanDrawing->leftHandWorld.get();
}

// Clearing actionTrigger keeps a pending blow from landing after the cancel. The target is dropped
// before SetAction, so the Idle case finds none and makes no SetTargeted call.
void Stickman::CancelAction() {
    if (Distortion* body = rig()) body->actionTrigger = false;
    _interactTarget.reset();
    SetAction(StickmanAction::Idle);
    if (_anim) _anim->SetBool("EnableActions", false);
    executingCutsceneAction = false;
}

// SetAction and SetInInk both call this, because the pace depends on the action and, for walking,
// on speedMod: the legs slow down together with the steps. Chopping or attacking without a tool
// leaves the last speed in place.
void Stickman::CorrectAnimatorSpeed() {
    if (!_anim) return;
    switch (currentAction) {
        case StickmanAction::Chopping:
        case StickmanAction::Attacking:
            if (activeTool) _anim->speed = activeTool->toolSpeed();
            break;
        case StickmanAction::Walking:
            _anim->speed = runSpeed * cutsceneSpeedMod * speedMod;
            break;
        default:
            _anim->speed = 1;
            break;
    }
}

StickmanAction Stickman::GetAction() const {
    if (!activeTool) return StickmanAction::Idle;
    switch (activeTool->toolType()) {
        case ToolType::None:
            return StickmanAction::Interacting;
        case ToolType::Pickaxe:
            return StickmanAction::Chopping;
        case ToolType::Sword:
            return StickmanAction::Attacking;
        case ToolType::Key:
            return StickmanAction::Unlocking;
    }
    return StickmanAction::Idle;
}

void Stickman::Shrink(float shrinkTime, bool destroyOnShrink) {
    _destroyOnShrink = destroyOnShrink;
    _shrinking = true;
    _shrinkTime = shrinkTime;
    _shrinkingCounter = 0;
    _preShrinkScale = transform().localScale();
}

// Returns whether the figure follows a path after the call. A path already running is dropped and
// the answer is false, with the figure left walking straight at newTarget; another call can then
// search afresh. Without a pathfinder nothing changes.
bool Stickman::PathTo(const Vector3& newTarget) {
    if (!pathfinder) return pathWalking;
    WalkToPoint(newTarget);
    if (pathWalking) {
        StopFollowingPath();
        return false;
    }
    if (auto path = PathToTarget()) FollowPath(std::move(*path));
    return pathWalking;
}

std::optional<std::deque<Vector3>> Stickman::PathToTarget() {
    if (!pathfinder || yWalking) return std::nullopt;
    return pathfinder->GetPath(Vector3(_target.x, transform().position().y, _target.y));
}

// An empty path leaves the present walk untouched. Otherwise the first point becomes the target at
// once and the queue holds the rest: A, B, C leaves B and C for OnArrival.
void Stickman::FollowPath(std::deque<Vector3> path) {
    if (path.empty()) return;
    _walkPath = std::move(path);
    const Vector3 first = _walkPath.front();
    _walkPath.pop_front();
    WalkToPoint(first);
    pathWalking = true;
}

void Stickman::WalkOnPath(const std::vector<Vector3>& points) {
    FollowPath(std::deque<Vector3>(points.begin(), points.end()));
}

void Stickman::WalkOnPath(const std::vector<engine::Ref<engine::Transform>>& pathTransforms) {
    std::deque<Vector3> points;
    for (const auto& marker : pathTransforms) {
        if (marker) points.push_back(marker->position());
    }
    FollowPath(std::move(points));
}

// Tries a detour when the goal itself is not water. Otherwise, or when the detour fails, the goal
// becomes the present position, which counts as an arrival in the next UpdateAlive and ends the
// walk. While the pointer is held the goal is left alone.
void Stickman::HitWater() {
    if (_pathAroundWater || _target == Vector2(0.0f)) return;
    const Vector3 p(_target.x, 0, _target.y);
    LiquidQueries* liquids = engine::Ask<LiquidQueries>();
    const bool targetIsWater = liquids && liquids->IsWater(p, 0.3f);
    if (world().system<engine::Input>().pointerHeld()) return;
    if (!targetIsWater && PathTo(p)) {
        // Keeps further calls from restarting the search while the detour is walked; UpdateAlive
        // clears it once the path has ended.
        _pathAroundWater = true;
    } else {
        const Vector3 here = transform().position();
        // Said once per stop: the push goes on every step, but the target is here from now on.
        if (engine::Distance(Vector2(here.x, here.z), _target) > kWaterStopNoted)
            engine::Log::Info(name() + " stopped at the water's edge");
        WalkToPoint(here);
    }
}

// --- stuck recovery ------------------------------------------------------------------------------------

namespace {
bool IsObstacle(const engine::Collision& collision) {
    return collision.collider && !collision.collider->CompareTag(TagConstants::Terrain);
}
}  // namespace

void Stickman::OnCollisionEnter(const engine::Collision& collision) {
    // With yWalking one contact adds 31, past the limit, so an OnCollisionStay without movement
    // right after it recovers at once; on the ground a contact adds 1. The limit itself is tested
    // in OnCollisionStay.
    if (IsObstacle(collision)) _stuckUpdates += yWalking ? kStuckLimit + 1 : 1;
}

void Stickman::OnCollisionStay(const engine::Collision& collision) {
    if (!IsObstacle(collision) || currentAction != StickmanAction::Walking) return;
    const Vector3 at = transform().position();
    if (engine::SqrMagnitude(at - _lastStuck) < kStuckMovement) {
        ++_stuckUpdates;
    } else {
        // Walking along a wall keeps the counter low: it never climbs by moving.
        _stuckUpdates = _stuckUpdates == 0 ? 1 : std::max(_stuckUpdates - 5, 0);
    }
    _lastStuck = at;
    if (_stuckUpdates >= kStuckLimit) {
        _stuckUpdates = 0;
        RecoverFromStuck();
    }
}

// A figure stuck on a straight walk gets a try at a path. One already on a path, or for which none
// is found, gives up: CancelAction ends in Idle, which also finishes a cutscene walk.
void Stickman::RecoverFromStuck() {
    if (pathfinder) {
        if (!pathWalking) {
            if (auto path = PathToTarget()) {
                FollowPath(std::move(*path));
                if (pathWalking) return;
            }
        } else {
            StopFollowingPath();
        }
    }
    CancelAction();
}

// --- cutscene steps ------------------------------------------------------------------------------------

void Stickman::ExecuteInstruction(CutsceneInstruction& instruction) {
    StickmanInstructionInfo& info = instruction.stickmanInfo;
    switch (info.type) {
        case StickmanCutsceneAction::Walk: {
            const StickmanInstructionWalkInfo& walk = info.walkInfo;
            executingCutsceneAction = true;
            cutsceneSpeedMod = walk.walkSpeed;
            if (walk.walkTarget) {
                // With a marker, walkPosition is an offset on the ground: marker (10, 0, 5) and
                // offset (2, 1) give the goal (12, 0, 6).
                WalkToPoint(walk.walkTarget->position() +
                            Vector3(walk.walkPosition.x, 0, walk.walkPosition.y));
            } else {
                WalkToPoint(walk.walkPosition);
            }
            // Placed on the goal now, the figure arrives (and the step ends) in its next physics step.
            if (walk.teleport || SkippingCutscene()) transform().SetPosition(TargetPoint());
            break;
        }
        case StickmanCutsceneAction::Action:
            // Raised before SetAction, since an Idle action clears it again and is thus over at
            // once.
            executingCutsceneAction = true;
            SetAction(info.actionInfo.action);
            break;
        case StickmanCutsceneAction::Speech:
            ExecuteSpeechBubbleInstruction(info.speechInfo);
            break;
        case StickmanCutsceneAction::ChangeDrawing:
            SetStickman(info.drawingInfo.npcVariant, true);
            break;
        default:
            engine::Log::Warning("Unknown cutscene step " + std::to_string(static_cast<int>(info.type)) +
                                 " for " + ToString(stickmanType));
            break;
    }
}

void Stickman::ExecuteSpeechBubbleInstruction(StickmanInstructionSpeechInfo& speechInfo) {
    if (!speechBubble) return;
    SpeechBubble& bubble = *speechBubble;
    bubble.sceneObject().SetActive(true);
    // The fallback is written into the instruction itself, so a repeat of the step uses this size
    // even if the bubble's own has changed since.
    if (speechInfo.fontSize <= 0) speechInfo.fontSize = bubble.fontSize;
    bubble.SetTextKey(speechInfo.text, speechInfo.fontSize);
    bubble.textEffect = speechInfo.textEffect;
    if (speechInfo.show) {
        bubble.Show(-1);
    } else {
        bubble.Hide();
    }
    // Comes after Show or Hide, so the special animation is applied to the bubble's new state;
    // showSpecial wins when both flags are set.
    if (speechInfo.showSpecial) {
        bubble.ShowAnimation(speechInfo.specialIndex, speechInfo.specialState);
    } else if (speechInfo.hideSpecial) {
        bubble.HideAnimation();
    }
}

void Stickman::SetIsKinematic(bool isKinematic) { StartRoutine(SetKinematicAtNextStep(isKinematic)); }

engine::Routine Stickman::SetKinematicAtNextStep(bool isKinematic) {
    co_await engine::NextPhysicsStep();
    if (rigidbody) rigidbody->SetKinematic(isKinematic);
}

// --- health and damage ---------------------------------------------------------------------------------

void Stickman::UpdateHealthAndDamage() {
    const float dt = time().deltaTime();
    if (_invincibilityTimer > 0) {
        // A new blow finds this counter at 0, so the colour goes on in the first step of the
        // invincible time and then flips about every 0.18 seconds.
        if (_damageFlashCounter > 0) {
            _damageFlashCounter -= dt;
        } else {
            if (_stickmanDrawing) {
                auto& over = _stickmanDrawing->materialOverride;
                over = over ? nullptr : _damageMaterial;
            }
            _damageFlashCounter = kFlashPhase;
        }
        _invincibilityTimer -= dt;
        if (_invincibilityTimer <= 0) {
            _invincibilityTimer = 0;
            _damageFlashCounter = 0;
            // The blinking can end in either phase, so the override is removed outright; otherwise
            // the figure could stay in the damage colour.
            if (_stickmanDrawing) _stickmanDrawing->materialOverride = nullptr;
        }
    }
    if (damageTrigger) {
        damageTrigger = false;
        Hurt(0.5f, DamageSource::Generic);
    }
    if (healTrigger) {
        healTrigger = false;
        GainHealth(1);
    }
}

void Stickman::SetInInk(bool flag) {
    if (flag == inInk) return;
    inInk = flag;
    speedMod = flag ? kInkSpeed : 1;
    CorrectAnimatorSpeed();
}

namespace {
bool CameraPreventsDamage() {
    const FigureCamera* camera = CinematicCamera();
    return camera && camera->damagePrevented();
}
}  // namespace

// Blows during the invincible time are dropped, not saved up, so lasting contact costs one blow
// per window. A fatal blow starts no timer and plays no hurt voice. With 3 hearts and a blow of
// 0.5, 2.5 remain and the log rounds them up to 3.
void Stickman::Hurt(float amount, DamageSource damageSource) {
    if (CameraPreventsDamage() || isDead || _invincibilityTimer > 0) return;
    if (const ExpansionRun* expansion = Expansion(); expansion && expansion->damagePrevented()) return;
    health -= amount;
    if (health <= 0) {
        health = 0;
        Die(damageSource);
        return;
    }
    // One line per blow taken, so a replayed run shows each heart lost.
    engine::Log::Info(name() + " hurt: " + std::to_string(static_cast<int>(std::ceil(health))) + " of " +
                      std::to_string(maxHealth) + " hearts left");
    PlayVoice(StickmanVoice::Hurt);
    _invincibilityTimer = invincibilityTime;
}

void Stickman::GainHealth(float amount) {
    if (isDead) return;
    health = std::min(health + amount, static_cast<float>(maxHealth));
}

void Stickman::Die(DamageSource damageSource) {
    if (CameraPreventsDamage()) return;
    isDead = true;
    speedMod = 1;
    StopMovement();
    _deathCounter = _stickmanDrawing ? _stickmanDrawing->Kill(damageSource) : 0;
}

const SoundList* Stickman::VoiceList(StickmanVoice clip) const {
    switch (clip) {
        case StickmanVoice::Alert:
            return &soundsAlert;
        case StickmanVoice::Celebrate:
            return &soundsCelebrate;
        case StickmanVoice::Greet:
            return &soundsGreet;
        case StickmanVoice::Interject:
            return &soundsInterject;
        case StickmanVoice::Monologue:
            return &soundsMonologue;
        case StickmanVoice::Panic:
            return &soundsPanic;
        case StickmanVoice::Angry:
            return &soundsAngry;
        case StickmanVoice::Hurt:
            return &soundsHurt;
        case StickmanVoice::Death:
            return &soundsDeath;
        default:
            return nullptr;
    }
}

void Stickman::PlayVoice(StickmanVoice clip) {
    const SoundList* list = VoiceList(clip);
    if (!list || list->clips.empty() || !audioSource) return;
    const int count = static_cast<int>(list->clips.size());
    audioSource->PlayOneShot(list->clips[static_cast<size_t>(world().random().Range(0, count))]);
}

// --- body, collider, shadow and tool -------------------------------------------------------------------

void Stickman::SetStickmanDrawing(StickmanDrawing& body) {
    if (_stickmanDrawing && _stickmanDrawing.get() != &body) _stickmanDrawing->Remove();
    body.SetStickman(*this);
    if (capsuleCollider) capsuleCollider->SetEnabled(true);
    _stickmanDrawing = &body;
    body.transform().SetParent(&transform(), true);
    body.transform().SetLocalPosition(Vector3(0.0f));
    // A body without a rig clears the animator, so later calls do not go to that of the body
    // before.
    _anim = body.distortion ? body.distortion->animator : engine::Ref<engine::Animator>();
    // In the intro the figure is seen from the canvas camera, and in the final boss's arena the camera
    // circles the fight: the body keeps facing whatever camera looks at it (on both axes in the arena),
    // and draws even when the figure's box is out of view.
    const FigureCamera* camera = CinematicCamera();
    const bool arena = camera && camera->finalBossMode();
    const bool intro = DrawingManager::instance && DrawingManager::instance->intro;
    if ((intro || arena) && !body.GetComponent<Billboard>()) {
        body.sceneObject().AddWith<Billboard>([arena](Billboard& billboard) {
            billboard.x = true;
            billboard.y = arena;
            billboard.forceUpdate = true;
        });
        body.forceDraw = true;
    }
}

void Stickman::SetColliderSize(const Vector3& scale) {
    if (capsuleCollider) {
        // Scale 0.4 gives a radius of 2; 0.1 would give 0.5 and is raised to 1.25, and 1 would
        // give 5 and is cut to 2.25. The height has no such limits.
        capsuleCollider->SetRadius(std::clamp(5 * scale.x, 1.25f, 2.25f));
        capsuleCollider->SetHeight(8.5f * scale.y);
    }
    bounds.extents = Vector3(10 * scale.x, 6.5f * scale.y, 0.5f) * 0.5f;
    const float h = bounds.size().y;
    // For scale.y 1 the box is 6.5 high, so the feet point sits at y -3.25 and z about -2.28, on a
    // line leaning 35 degrees from the vertical.
    if (footOffset) footOffset->transform().SetLocalPosition({0, -h / 2, -kTan35 * h / 2});
}

// Fits the shadow to the body, creating it on the first call that can. The height comes from
// bounds, so SetColliderSize has to run before this for the size to be right.
void Stickman::AdaptToStickman() {
    const float h = bounds.size().y;
    if (!_shadow) {
        if (_shadowTemplate.empty()) return;
        engine::SceneObject* shadow = world().Instantiate(_shadowTemplate);
        if (!shadow) return;
        _shadow = shadow;
        _shadowRenderer = shadow->Get<engine::Renderer>();
    }
    if (footOffset) _shadow->transform().SetParent(&footOffset->transform(), false);
    _shadow->transform().SetLocalPosition({0, -0.75f, 0.25f});

    float w = 0;
    if (_stickmanDrawing && _stickmanDrawing->distortion) {
        const Distortion& body = *_stickmanDrawing->distortion;
        w = body.Distort(_stickmanDrawing->rightFoot.value_or(Vector3(0.0f))).x -
            body.Distort(_stickmanDrawing->leftFoot.value_or(Vector3(0.0f))).x;
    }
    const Vector3 scale = _shadow->transform().localScale();
    _shadow->transform().SetLocalScale({w, h * 0.5f, scale.z});
    _shadowScaleX = w;
    // Low figures keep at least 3 as the base for UpdateShadow: height 4 gives 2 and is raised,
    // height 6.5 gives 3.25.
    _shadowScaleY = std::max(h * 0.5f, 3.0f);
    if (_shadowRenderer && _shadowRenderer->material()) _shadowColor = _shadowRenderer->material()->color();
}

void Stickman::UpdateShadow() {
    if (!_stickmanDrawing || !_stickmanDrawing->distortion || !_shadow) return;
    std::shared_ptr<engine::Material> material = _shadowRenderer ? _shadowRenderer->material() : nullptr;
    engine::Color clear = _shadowColor;
    clear.a = 0;

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position(), engine::Vec::down, hit, kShadowRayLength,
                                  LayerMaskConstants::Terrain)) {
        if (material) material->SetColor(clear);
        return;
    }
    const float d = hit.distance;
    // The shadow shrinks with the distance to the ground: factor 1 up to 2.5 units, then 1 / 1.75,
    // about 0.57, at 10.
    const float k = std::min(1.0f / (0.1f * d + 0.75f), 1.0f);
    const StickmanDrawing& body = *_stickmanDrawing;
    const Distortion& bodyRig = *body.distortion;
    const float leftFootX = body.leftFootWorld ? body.leftFootWorld->position().x : 0;
    const float rightFootX = body.rightFootWorld ? body.rightFootWorld->position().x : 0;
    const float heightRatio = bodyRig.oHeight != 0 ? bodyRig.leftHeight / bodyRig.oHeight : 1;

    engine::Transform& shadow = _shadow->transform();
    const Vector3 scale = shadow.localScale();
    shadow.SetLocalScale(
        Vector3((rightFootX - leftFootX + 2.5f) * 1.5f, heightRatio * _shadowScaleY * 1.5f, scale.z) * k);
    const float bodyX = body.transform().position().x;
    const float feetY = footOffset ? footOffset->transform().position().y : transform().position().y;
    // x is the midpoint of the feet relative to the body: feet at 4 and 6 with the body at 4.5
    // give 0.5. y brings the shadow from the feet point to the ground, raised by 0.01 so that it
    // does not lie in the ground's own plane.
    shadow.SetLocalPosition({((rightFootX - bodyX) + (leftFootX - bodyX)) * 0.5f, hit.point.y - feetY + 0.01f,
                             shadow.localPosition().z});
    // Fading sets in later than shrinking: the weight is 0 at a distance of 7.5, 0.25 at 10 and 1,
    // fully clear, at 17.5.
    if (material) material->SetColor(engine::Lerp(_shadowColor, clear, d * 0.1f - 0.75f));
}

void Stickman::Equip(ITool* tool, bool removeOld) {
    // The hands belong to the body, so nothing can be held before SetStickmanDrawing has run; the
    // request is refused and activeTool stays as it was.
    if (!_stickmanDrawing) {
        const engine::Scene* scene = world().scenes().GetActiveScene();
        engine::Log::Error("Could not equip " + (tool ? ToString(tool->toolType()) : std::string("nothing")) +
                           ". No stickman drawing is assigned to " + ToString(stickmanType) + " on level " +
                           (scene ? scene->name() : std::string()));
        return;
    }
    if (removeOld && activeTool && activeTool.get() != tool) activeTool->RemoveIfDrawn();
    activeTool = tool;
    if (tool) tool->SetHand(activeHand, HandPoint(activeHand));
}

// With remove false the tool is just let go and RemoveIfDrawn is not called on it.
void Stickman::Unequip(bool remove) {
    if (remove && activeTool) activeTool->RemoveIfDrawn();
    activeTool.reset();
}

void Stickman::DescribeFields(engine::Fields<Stickman> f) {
    f.add("stickmanType", &Stickman::stickmanType);
    f.add("speed", &Stickman::speed);
    f.add("invincibilityTime", &Stickman::invincibilityTime);
    f.add("health", &Stickman::health);
    f.add("maxHealth", &Stickman::maxHealth);
    f.add("runSpeed", &Stickman::runSpeed);
    f.add("rotateStickmanDrawing", &Stickman::rotateStickmanDrawing);
}

}  // namespace game
