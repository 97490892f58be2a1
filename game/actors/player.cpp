/*
 * Turns touches into the walking and acting of the figure the player controls, and keeps the save
 * data, the interface and the messages in step with it. UpdateInput casts a ray from the touch;
 * TapInteractable gets the first look, and TapGround runs when it declines. Where a method calls
 * its Stickman version, it adds the player's own effects around it. Death runs from Die, which
 * stores the cause, through UpdateDead, which asks for the menu, to Respawn, which builds a new
 * body and clears the death state.
 */
#include "game/actors/player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/actors/figure_cinematics.hpp"
#include "game/actors/interact_target.hpp"
#include "game/actors/interact_target_bounds.hpp"
#include "game/actors/liquid_queries.hpp"
#include "game/actors/player_screen.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/walk_target.hpp"
#include "game/core/expansion_run.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/canvas_drawing.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

using engine::Vector2;
using engine::Vector3;

engine::Ref<Player> Player::instance;

namespace {
constexpr float kRayLength = 10000;
constexpr float kExtraGravity = 9.81f;

void RefreshScreen() {
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->RefreshGameUI();
}
bool CinematicRunning() {
    const FigureCamera* camera = CinematicCamera();
    return camera && camera->cinematicRunning();
}
}  // namespace

// --- life cycle ------------------------------------------------------------------------------------

void Player::OnCreate() {
    // Set before the base call, so code reached from Stickman::OnCreate can already find the
    // player.
    instance = this;
    Stickman::OnCreate();
    world().providers().Offer<DrawingPlayer>(*this);
}

void Player::SetMovementEnabled(bool enabled) {
    if (enabled) {
        EnableMovement();
    } else {
        DisableMovement();
    }
}

void Player::PlaceAt(const Vector3& position) { transform().SetPosition(position); }

void Player::OnEnable() {
    // Later enablings must not refill the health or subscribe a second time.
    if (_enabledOnce) return;
    _enabledOnce = true;
    maxHealth = SaveGameManager::instance().GetPlayerMaxHealth();
    health = static_cast<float>(maxHealth);
    HideWalkMarker();
    _inkHurtParticles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (Messenger::instance) {
        Messenger::instance->Subscribe(MessengerConstants::KeyPlayer, {this, &Player::OnPlayerMessage});
        _subscribed = true;
    }
    _tempPosition = transform().position();
}

void Player::OnDestroy() {
    // Another player may have taken `instance` since; its entry must stay.
    if (instance.get() == this) instance.reset();
    world().providers().Withdraw<DrawingPlayer>(*this);
    if (_subscribed && Messenger::instance) {
        Messenger::instance->Unsubscribe(MessengerConstants::KeyPlayer, {this, &Player::OnPlayerMessage});
    }
}

void Player::OnPhysicsStep() {
    Stickman::OnPhysicsStep();
    const bool intro = DrawingManager::instance && DrawingManager::instance->intro;
    // A squared speed of 0.01 is a speed of 0.1, so a body at rest gets no extra pull, nor does a
    // moving one during the intro.
    if (rigidbody && !intro && engine::SqrMagnitude(rigidbody->velocity()) > 0.01f) {
        rigidbody->AddForce(Vector3(0, -kExtraGravity, 0), engine::ForceMode::Force);
    }
}

// --- input -----------------------------------------------------------------------------------------

bool Player::DrawingInProgress() {
    const DrawingManager* manager = DrawingManager::instance.get();
    return manager && manager->currentDrawing && !manager->currentDrawing->completed;
}

void Player::UpdateAlive() {
    if (!DrawingInProgress()) {
        Stickman::UpdateAlive();
        return;
    }
    // A waiting walk request is used up here; without the reset it would be issued again on every
    // update while drawing.
    if (walkTrigger) {
        WalkToPoint(walkLocation);
        walkTrigger = false;
    }
    if (_anim) {
        _anim->SetFloat("Horiz", 0);
        _anim->SetFloat("Vert", 0);
        _anim->SetBool("Moving", false);
    }
    movingTowardTarget = false;
    CheckLiquids();
}

void Player::UpdateInput() {
    if (!_allowMovement) return;
    // Read before MarkWalkTargetJustUpdated below, or a fresh touch would count as a held one and
    // TapGround would play no sound for it.
    const bool touchWasDown = _walkTargetJustUpdated;
    Stickman::UpdateInput();

    auto& input = world().system<engine::Input>();
    if (input.touchCount() == 0 && !input.pointerHeld()) {
        CorrectPosition();
        return;
    }
    const Vector2 point = input.touchCount() > 0 ? input.GetTouch(0).position : input.pointerPosition();
    // A touch on the interface belongs to it.
    if (engine::UISystem::Of(world()).Raycast(point)) return;

    if (!_firstInputRecieved) {
        _firstInputRecieved = true;
        if (auto* liquids = engine::Ask<LiquidQueries>()) liquids->RequestBoundsUpdate(0, true);
    }
    MarkWalkTargetJustUpdated();

    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(point);
    if (TapInteractable(ray)) return;
    TapGround(ray, !touchWasDown);
}

bool Player::TapInteractable(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength, interactable,
                                  engine::QueryTriggerInteraction::Collide) ||
        !hit.collider) {
        if (_lastInteraction != 0) CancelAction();
        return false;
    }
    const uint64_t id = hit.collider->instanceId();
    if (id == _lastInteraction) return true;  // the finger still rests on the same object

    // CancelAction zeroes `_lastInteraction`, so the new id is stored after it.
    if (_interactTarget) CancelAction();
    _lastInteraction = id;
    auto* bounds = hit.collider->GetComponent<InteractTargetBounds>();
    InteractTarget* target = bounds ? bounds->target() : nullptr;
    if (!target) return false;

    // An object that accepts None needs no tool, and interactionEnabled is asked only for the
    // tool. With None as the one supported type and no activeTool, the tap is still accepted.
    bool bareHanded = target->Supports(ToolType::None);
    const bool toolFits =
        activeTool && target->interactionEnabled() && target->Supports(activeTool->toolType());
    if (!bareHanded && !toolFits) {
        // This also forgets the object's id, so a finger held on it is judged anew on the next
        // update, for instance after a tool change.
        CancelAction();
        return false;
    }
    _interactTarget = target;
    WalkToPoint(Vector2(hit.point.x, hit.point.z));
    HideWalkMarker();
    // Already in reach, the action starts at once; otherwise this method only sets the figure
    // walking.
    if (target->PlayerInReach()) SetAction(bareHanded ? StickmanAction::Interacting : GetAction());
    target->SetTargeted(true);
    return true;
}

void Player::TapGround(const engine::Ray& ray, bool touchIsNew) {
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, kRayLength, LayerMaskConstants::Terrain);
    if (hits.empty()) return;
    const float y = transform().position().y;
    const engine::RaycastHit* best = &hits.front();
    for (const engine::RaycastHit& h : hits) {
        // Of several terrain hits under the touch, the one nearest the figure's height wins: at y
        // = 2, hits at 6 and 1.5 differ by 4 and 0.5, so 1.5 is taken.
        if (std::abs(h.point.y - y) < std::abs(best->point.y - y)) best = &h;
    }
    if (_interactTarget) CancelAction();
    // The second walk coordinate is a height while yWalking is on and a z otherwise. With
    // `_pathAroundWater` set no walk is started here, though the marker is still placed.
    if (!_pathAroundWater) {
        WalkToPoint(Vector2(best->point.x, _walkTargetOffset + (yWalking ? best->point.y : best->point.z)));
    }
    if (WalkTarget* marker = WalkTarget::instance.get()) {
        marker->sceneObject().SetActive(true);
        marker->transform().SetPosition(best->point);
        if (touchIsNew && marker->sound && audioSource) audioSource->PlayOneShot(marker->sound);
        _stuckUpdates = 0;
    }
}

void Player::CorrectPosition() {
    // `d` leads back to the remembered place. An offset of (0.05, 0, 0.05) has a squared length of
    // 0.005 and is undone as drift; (0.2, 0, 0.2) has 0.08 and is accepted as the new place to
    // remember.
    const Vector3 d = _tempPosition - transform().position();
    // A rise is the ground pushing the figure out of it; putting the figure back down would only
    // have the ground push it up again, step after step, with the figure held sunk into the ground.
    if (d.y >= 0 && d.x > d.y && d.z > d.y && engine::SqrMagnitude(d) < 0.01f) {
        engine::Log::Info("Correcting Player Position");
        transform().SetPosition(_tempPosition);
    } else {
        _tempPosition = transform().position();
    }
}

void Player::HideWalkMarker() {
    if (WalkTarget::instance) WalkTarget::instance->sceneObject().SetActive(false);
}

// --- actions and movement ----------------------------------------------------------------------------

void Player::SetInInk(bool flag) {
    Stickman::SetInInk(flag);
    if (!_inkHurtParticles) return;
    // Goes by `inInk` as the base call left it, not by `flag`. The isPlaying checks keep repeated
    // calls from restarting the effect.
    if (inInk && !_inkHurtParticles->isPlaying()) {
        _inkHurtParticles->Play();
    } else if (!inInk && _inkHurtParticles->isPlaying()) {
        _inkHurtParticles->Stop();
    }
}

void Player::CancelAction() {
    // The tint is taken off while `_interactTarget` still names the object, before the base call.
    // Zeroing the id afterwards lets the same object be tapped again.
    if (_interactTarget) _interactTarget->SetTargeted(false);
    Stickman::CancelAction();
    _lastInteraction = 0;
}

void Player::StopMovement() {
    Stickman::StopMovement();
    HideWalkMarker();
}

void Player::DisableMovement() {
    // Stops new input in UpdateInput; the rest ends the walk under way, and the zeroed animation
    // values keep the figure from walking on the spot.
    _allowMovement = false;
    HideWalkMarker();
    if (_anim) {
        _anim->SetFloat("Horiz", 0);
        _anim->SetFloat("Vert", 0);
        _anim->SetBool("Moving", false);
    }
    movingTowardTarget = false;
    _target = Vector2(0.0f);
    SetAction(StickmanAction::Idle);
}

void Player::SetYWalking(bool on) {
    yWalking = on;
    if (WalkTarget::instance) {
        WalkTarget::instance->transform().SetRotation(engine::Quat::Euler({on ? 0.0f : 90.0f, 0, 0}));
    }
    // Gravity would pull the figure down from a height it has walked to, so it is off while
    // yWalking is on.
    if (rigidbody) rigidbody->SetUseGravity(!on);
}

void Player::IntroFinished() {
    _allowMovement = true;
    if (monologue && audioSource) audioSource->PlayOneShot(monologue);
    if (speechBubble) {
        speechBubble->SetTextKey("LetsGo", 36);
        speechBubble->Show(2.5f);
    }
}

void Player::EnableGravity() {
    if (rigidbody) rigidbody->SetUseGravity(true);
}

// --- body and tools ------------------------------------------------------------------------------------

void Player::AdaptToStickman() {
    Stickman::AdaptToStickman();
    // The bubble sits above the head of the fitted body, however tall it was drawn.
    if (!speechBubble || !capsuleCollider) return;
    engine::Transform& bubble = speechBubble->transform();
    Vector3 at = bubble.localPosition();
    // A capsule 4 high puts the bubble at 2 + 3.5 = 5.5; x and z stay as they were.
    at.y = capsuleCollider->height() * 0.5f + 3.5f;
    bubble.SetLocalPosition(at);
}

void Player::SetStickmanDrawing(StickmanDrawing& body) {
    Stickman::SetStickmanDrawing(body);
    SaveGameManager& save = SaveGameManager::instance();
    save.SetPlayerName(body.sceneObject().name);
    save.SaveGameData();
    if (Messenger::instance) {
        // Published last, so receivers find the body set and the name saved.
        Messenger::instance->Publish(MessengerConstants::KeyPlayer,
                                     Message(this, MessengerConstants::MessageStickmanSet));
    }
}

void Player::Equip(ITool* tool, bool removeOld) {
    Stickman::Equip(tool, removeOld);
    // Other tools are equipped without this method touching the saved selection or the screen.
    if (!tool || !dynamic_cast<CanvasDrawing*>(tool)) return;
    SaveGameManager& save = SaveGameManager::instance();
    // Saving only on a change avoids a write when the same tool is equipped again.
    if (save.saveData.selectedTool != tool->toolType()) {
        save.saveData.selectedTool = tool->toolType();
        save.SaveGameData();
    }
    RefreshScreen();
}

void Player::Unequip(bool remove) {
    Stickman::Unequip(remove);
    SaveGameManager& save = SaveGameManager::instance();
    if (save.saveData.selectedTool != ToolType::None) {
        save.saveData.selectedTool = ToolType::None;
        save.SaveGameData();
    }
    RefreshScreen();
}

// --- messages --------------------------------------------------------------------------------------------

void Player::OnPlayerMessage(const Message& message) {
    if (message.message == MessengerConstants::MessageColliderDisable) {
        if (capsuleCollider) capsuleCollider->SetEnabled(false);
    } else if (message.message == MessengerConstants::MessageColliderEnable) {
        if (capsuleCollider) capsuleCollider->SetEnabled(true);
    } else if (message.message == MessengerConstants::MessageFallHole) {
        // The capsule is switched off so the ground no longer holds the figure;
        // MessageColliderEnable switches it on again. VelocityChange adds 35 downward at once,
        // whatever the mass.
        if (capsuleCollider) capsuleCollider->SetEnabled(false);
        if (rigidbody) rigidbody->AddForce(Vector3(0, -35, 0), engine::ForceMode::VelocityChange);
    }
}

// --- death and respawn -----------------------------------------------------------------------------------

void Player::Die(DamageSource damageSource) {
    FigureCamera* camera = CinematicCamera();
    // Nothing has been changed yet, so prevented damage leaves the player as it was.
    if (camera && camera->damagePrevented()) return;
    if (camera && camera->cinematicRunning()) {
        if (FigureCutscenes* cutscenes = Cutscenes()) cutscenes->ResetCutscene();
        // The cinematic has to end here: UpdateDead holds the menu back while one runs.
        camera->GiveBackToPlayer();
    }
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->HideGameUI();
    if (DrawingInProgress()) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
    if (InExpansion() && SaveGameManager::instance().skarrowData.isHardCore) {
        engine::Log::Info("Player died during hardcore run. Erasing Save!");
        // Happens at the death itself, not at the menu, so leaving before the menu shows does not
        // keep the run.
        SaveGameManager::instance().BackupAndClearSkarrowData();
    }
    _fatalSource = damageSource;
    if (_inkHurtParticles && _inkHurtParticles->isPlaying()) _inkHurtParticles->Stop();
    StopMovement();
    Stickman::Die(damageSource);
    // A copy, so a handler may remove itself (or others) while the list runs.
    const std::vector<engine::Delegate<>> handlers = OnDeath;
    for (const auto& handler : handlers) handler();
}

void Player::UpdateDead() {
    // The flag stays unset while a cinematic runs, so the menu is delayed, not lost; once set, it
    // keeps the menu from being shown again until Respawn clears it.
    if (_finishedDeath || CinematicRunning()) return;
    _finishedDeath = true;
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->ShowDeathMenu(_fatalSource);
}

bool Player::Respawn(const Vector3& position) {
    evil = false;
    DrawingData data;
    // Loaded before the health and death state change, so a failed load leaves the player dead.
    if (!SaveGameManager::instance().GetSelectedData(data, DrawingType::Stickman)) {
        engine::Log::Error("Selected stickman data could not be loaded on respawn");
        return false;
    }
    Unequip(true);
    // Half the maximum in whole numbers, but at least 3: a maximum of 10 gives 5, one of 5 gives 3
    // rather than 2.
    health = static_cast<float>(std::max(maxHealth / 2, 3));
    _finishedDeath = false;
    isDead = false;
    _deathCounter = 0;
    transform().SetPosition(position);
    // Moved along, so CorrectPosition does not compare with the place of death.
    _tempPosition = position;

    engine::SceneObject& object = world().CreateObject("stickman", sceneObject().scene());
    auto& body = object.Add<StickmanDrawing>();
    body.LoadDrawing(data, true);
    SetStickmanDrawing(body);
    body.Complete();
    if (Messenger::instance) {
        Messenger::instance->Publish(MessengerConstants::KeyDestroy,
                                     Message(this, MessengerConstants::MessageInkBall));
    }
    return true;
}

// Content may set `evil`, but a respawn clears it.
void Player::DescribeFields(engine::Fields<Player> f) {
    f.add("interactable", &Player::interactable)
        .add("evil", &Player::evil)
        .add("monologue", &Player::monologue);
}

}  // namespace game
