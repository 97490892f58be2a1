/*
 * Drives a ride through flags, animator triggers and events called back from the clips. OnFrame
 * chooses a ride from Powered, ReverseDirection, HasAscended and HasDescended; Ascend and Descend
 * set their flag, start the clip and take the player aboard when the ride is meant for one. The
 * entry points registered in the header then finish the ride: they detach the player, fade, or
 * pass the player to connectingElevator. The player is carried by parenting to the platform, with
 * gravity and collider off until the ride gives them back.
 */
#include "game/world/machines/elevator.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_screen.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/music/music_controller.hpp"
#include "game/world/level_three_bottom.hpp"
#include "game/world/rides/pipe_inside.hpp"

namespace game {

namespace {
constexpr engine::Vector3 kWalkOnto{0, 0, -1};  // the player steps to just behind the platform's centre
constexpr engine::Vector3 kFinalLook{0, 7, 0};
constexpr engine::Vector3 kNextLook{0, 4, 0};
constexpr float kFinalZoom = 0.7f;
constexpr float kRideZoom = 0.8f;
constexpr float kEndingZoom = 0.85f;
constexpr float kEndCinematicDelay = 0.1f;

void SetAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects) {
        if (o) o->SetActive(active);
    }
}
}  // namespace

void Elevator::DescribeFields(engine::Fields<Elevator> f) {
    f.add("collisionWall", &Elevator::collisionWall);
    f.add("finalElevator", &Elevator::finalElevator);
    f.add("connectingElevator", &Elevator::connectingElevator);
    f.add("HasAscended", &Elevator::HasAscended);
    f.add("HasDescended", &Elevator::HasDescended);
    f.add("Powered", &Elevator::Powered);
    f.add("ReverseDirection", &Elevator::ReverseDirection);
    f.add("EnableOnDescend", &Elevator::EnableOnDescend);
    f.add("EnableOnAscend", &Elevator::EnableOnAscend);
    f.add("DisableOnDescend", &Elevator::DisableOnDescend);
    f.add("DisableOnAscend", &Elevator::DisableOnAscend);
    f.add("DisableOnAscendFinish", &Elevator::DisableOnAscendFinish);
    f.add("dequeueOnDescend", &Elevator::dequeueOnDescend);
    f.add("fakeLocation", &Elevator::fakeLocation);
    f.add("preserveCutscene", &Elevator::preserveCutscene);
    f.add("startSound", &Elevator::startSound);
    f.add("endSound", &Elevator::endSound);
    f.add("onEnding", &Elevator::onEnding);
    f.add("changeBackgroundColorOnFade", &Elevator::changeBackgroundColorOnFade);
    f.add("newBackgroundColor", &Elevator::newBackgroundColor);
    f.add("uiRoot", &Elevator::uiRoot);
}

void Elevator::OnStart() {
    _audioSource = GetComponentInChildren<engine::AudioSource>();
    _anim = GetComponent<engine::Animator>();
    if (!_anim) _anim = GetComponentInChildren<engine::Animator>();
    if (engine::SceneObject* p = sceneObject().FindChild("Platform")) _platform = &p->transform();
    _playerTrigger = GetComponentInChildren<PlayerTrigger>();
    // Remembered once at start; RestorePlayerParent puts the player back under this transform
    // after a ride.
    if (Player::instance) _playerParent = Player::instance->transform().parent();
    // A plain elevator starts at the top, powered.
    if (!connectingElevator && !ReverseDirection) {
        HasAscended = true;
        if (_anim) _anim->SetTrigger("GoUp");
        Powered = true;
    }
}

// Without a child named Platform, the elevator's own position stands in.
engine::Vector3 Elevator::PlatformPosition() const {
    return _platform ? _platform->position() : transform().position();
}

// A reversed elevator waits at the bottom for the player and rises once. Others rise empty as soon
// as they have power, then go down once the player steps on. The Has flags keep a ride from
// starting again on the next frame.
void Elevator::OnFrame() {
    if (!Powered) return;
    const bool playerOn = _playerTrigger && _playerTrigger->playerIsPresent();
    if (ReverseDirection) {
        if (HasAscended || !playerOn) return;
        if (!finalElevator) {
            Ascend();
            return;
        }
        if (MainCamera::instance)
            MainCamera::instance->StartCinematic(PlatformPosition() + kFinalLook, kFinalZoom, true, true,
                                                 true);
        // Set here although Ascend sets it too: the routine waits 0.5 s first, and without this
        // each frame of that wait would start another ascent.
        HasAscended = true;
        StartRoutine(FinalAscent());
        if (Player::instance) Player::instance->WalkToPoint(PlatformPosition() + kWalkOnto);
        return;
    }
    if (HasDescended) return;
    if (!HasAscended) {
        Ascend();
        if (MainCamera::instance)
            MainCamera::instance->StartCinematic(PlatformPosition() + engine::Vector3(0, kRiseLookHeight, 0),
                                                 kRideZoom, true, true, true);
    } else if (playerOn) {
        Descend();
    }
}

void Elevator::PlayRideSounds() {
    if (!_audioSource) return;
    _audioSource->Play();
    if (startSound) _audioSource->PlayOneShot(startSound);
}

void Elevator::StopRideSounds() {
    if (!_audioSource) return;
    _audioSource->Stop();
    if (endSound) _audioSource->PlayOneShot(endSound);
}

void Elevator::Ascend() {
    HasAscended = true;
    // Only a reversed elevator carries the player upward; the others go up empty and attach in
    // Descend.
    if (ReverseDirection) AttachPlayer();
    if (_anim) _anim->SetTrigger("Ascend");
    PlayRideSounds();
    SetAll(EnableOnAscend, true);
    SetAll(DisableOnAscend, false);
}

void Elevator::Descend() {
    HasDescended = true;
    if (!ReverseDirection) AttachPlayer();
    SetAll(EnableOnDescend, true);
    SetAll(DisableOnDescend, false);
    if (MusicController::instance) {
        for (MusicQueue q : dequeueOnDescend) MusicController::instance->DequeueMusic(q);
    }
    if (_anim) _anim->SetTrigger("Descend");
    PlayRideSounds();
}

// Gravity and collider go off together, so that physics doesn't pull or push the player away from
// the moving platform.
void Elevator::SetPlayerPhysics(bool on) {
    Player* player = Player::instance.get();
    if (!player) return;
    if (player->rigidbody) player->rigidbody->SetUseGravity(on);
    if (player->collider) player->collider->SetEnabled(on);
}

void Elevator::AttachPlayer() {
    Player* player = Player::instance.get();
    if (!player) return;
    // As a child of the platform the player follows its animation; without a platform the elevator
    // itself becomes the parent.
    player->transform().SetParent(_platform ? _platform.get() : &transform());
    SetPlayerPhysics(false);
    player->DisableMovement();
    if (connectingElevator && !finalElevator && MainCamera::instance)
        MainCamera::instance->StartCinematic(PlatformPosition(), kRideZoom, true, true, true);
    if (_audioSource) {
        if (startSound) _audioSource->PlayOneShot(startSound);
        _audioSource->Play();
    }
    _playerAttached = true;
    engine::Log::Info(name() + (ReverseDirection ? " took the player up" : " took the player down"));
    player->WalkToPoint(PlatformPosition() + kWalkOnto);
}

void Elevator::RestorePlayerParent() {
    if (Player::instance) Player::instance->transform().SetParent(_playerParent.get());
}

void Elevator::DetachPlayer() {
    // In a chain only the last elevator gives the player back; the earlier ones pass it on.
    if (!disabled && !connectingElevator) {
        SetPlayerPhysics(true);
        // With preserveCutscene the player gets physics and parent back, but the camera cinematic
        // and the movement lock stay for whatever continues the scene.
        if (!preserveCutscene) {
            if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
            if (Player::instance) Player::instance->EnableMovement();
        }
        RestorePlayerParent();
    }
    _playerAttached = false;
}

void Elevator::DetachPlayerAscending() {
    StopRideSounds();
    // The direction must match the ride that attached the player, so an upward arrival doesn't
    // release a player meant to go down.
    if (_playerAttached && ReverseDirection) {
        DetachPlayer();
    } else if (!_playerAttached && finalElevator) {
        // It delivered an enemy: back down empty.
        if (_carriedEnemy) world().Destroy(*_carriedEnemy);
        _carriedEnemy = nullptr;
        if (_anim) _anim->SetTrigger("Descend");
        PlayRideSounds();
    }
}

void Elevator::DetachPlayerDescending() {
    StopRideSounds();
    // After an empty trip down, such as the return from delivering an enemy, only the sounds
    // change.
    if (_playerAttached && !ReverseDirection) DetachPlayer();
}

void Elevator::FadeToBlack() {
    // The two chain fades have opposite conditions: an elevator with a successor darkens the
    // screen, and the one without a successor lights it again. The final elevator takes part in
    // neither and fades through FadeToBlackFinal and GoToEnding.
    if (connectingElevator && !finalElevator && MainCamera::instance)
        MainCamera::instance->FadeCinematic(true);
}

void Elevator::ApplyFadeBackground() {
    if (changeBackgroundColorOnFade && MainCamera::instance)
        MainCamera::instance->SetBackgroundColor(newBackgroundColor);
}

void Elevator::FadeFromBlack() {
    if (connectingElevator || finalElevator || !MainCamera::instance) return;
    MainCamera::instance->FadeCinematic(false);
    ApplyFadeBackground();
    MainCamera::instance->transitionMode = CameraTransitionType::Decelerating;
}

// With the player at (3, 1, 0), this platform at (2, 0, 0) and the other at (10, 5, 0), the offset
// is (1, 1, 0) and the player lands at (11, 6, 0). With heightOnly the sideways part is dropped,
// giving (10, 6, 0), centred on the other platform.
void Elevator::MovePlayerTo(const Elevator& other, bool heightOnly) {
    Player* player = Player::instance.get();
    if (!player) return;
    engine::Vector3 offset = player->transform().position() - PlatformPosition();
    if (heightOnly) offset = {0, offset.y, 0};
    player->transform().SetPosition(other.PlatformPosition() + offset);
}

void Elevator::NextElevator() {
    if (!Powered || !connectingElevator) return;
    // The player leaves this platform before being moved; the next elevator's Descend then
    // attaches them to its own platform, unless it is a reversed one.
    RestorePlayerParent();
    MovePlayerTo(*connectingElevator, false);
    if (MainCamera::instance) {
        MainCamera::instance->UpdateCinematic(connectingElevator->transform().position() + kNextLook,
                                              kFinalZoom);
        // Instant makes the camera jump to the next shaft instead of travelling between the two.
        MainCamera::instance->transitionMode = CameraTransitionType::Instant;
    }
    connectingElevator->Descend();
    disabled = true;
}

// At the top, an elevator that isn't reversed opens its wall to let the player on and ends the
// cinematic that OnFrame began for the empty rise.
void Elevator::DisableCollisionWallAscending() {
    if (!ReverseDirection) {
        if (collisionWall) collisionWall->SetActive(false);
        if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
    }
    idle = true;
}

void Elevator::DisableCollisionWallDescending() {
    if (ReverseDirection && !finalElevator && collisionWall) collisionWall->SetActive(false);
    idle = true;
}

void Elevator::FadeToBlackFinal() {
    if (!finalElevator || !MainCamera::instance) return;
    const LevelThreeBottom* bottom = engine::Ask<LevelThreeBottom>();
    // Where the level has a LevelThreeBottom, the fade waits until its boss has fled, since this
    // elevator also makes trips with enemies. Without one the fade goes ahead.
    if (bottom && !bottom->bossFled()) return;
    MainCamera::instance->FadeCinematic(true);
    ApplyFadeBackground();
}

void Elevator::RestartCinematicOnPlayer() {
    MainCamera* camera = MainCamera::instance.get();
    if (!camera || !Player::instance) return;
    // The running cinematic still frames the old place, so it is ended and a new one begun at the
    // player's present position. Callers must therefore move the player first.
    camera->EndCinematic(true);
    camera->StartCinematic(Player::instance->transform().position(), kEndingZoom, false, true, true);
    camera->transitionMode = CameraTransitionType::Instant;
}

void Elevator::GoToEnding() {
    // Enemy trips use the same Ascend trigger, so the clip alone doesn't prove that the last ride
    // is on. _finalAscent is raised only by the FinalAscent routine.
    if (!finalElevator || !_finalAscent) return;
    Player* player = Player::instance.get();
    // Unparented first, so the position set below no longer depends on the platform.
    RestorePlayerParent();
    if (connectingElevator) {
        // The player keeps the height above the platform but is centred sideways on the connected
        // one.
        MovePlayerTo(*connectingElevator, true);
        RestartCinematicOnPlayer();
        disabled = true;
        if (MainCamera::instance) MainCamera::instance->FadeCinematic(false);
        ApplyFadeBackground();
        // A scene without the pipe ride ends the ride here.
        if (auto* pipe = world().FindObjectOfType<PipeInside>(true)) {
            pipe->disabled = false;
            engine::Log::Info(name() + ": the last ride dropped the player into the pipe");
        }
        if (uiRoot) {
            uiRoot->SetActive(false);
        } else if (auto* screen = engine::Ask<PlayerScreen>()) {
            screen->HideGameUI();
        }
        // This branch turns on the capsule collider and leaves gravity alone; the branch below
        // turns on both.
        if (player && player->capsuleCollider) player->capsuleCollider->SetEnabled(true);
    } else {
        if (player) player->transform().SetPosition(fakeLocation);
        RestartCinematicOnPlayer();
        if (MainCamera::instance) MainCamera::instance->FadeCinematic(false);
        ApplyFadeBackground();
        if (player && player->capsuleCollider) player->capsuleCollider->SetEnabled(true);
        if (player && player->rigidbody) player->rigidbody->SetUseGravity(true);
        // The new cinematic is held for 0.1 s after the jump before the camera is released.
        if (MainCamera::instance) MainCamera::instance->EndCinematicDelay(true, kEndCinematicDelay);
        Reset();
    }
    SetAll(DisableOnAscendFinish, false);
    // Runs last, after either branch, so listeners find the player already moved and the
    // DisableOnAscendFinish objects off.
    onEnding.Invoke();
}

void Elevator::EnemyAscend(engine::SceneObject* enemy) {
    // A null argument means the enemy was left in newCarriedEnemy. That slot is emptied on use, so
    // the next call can't pick up the same enemy.
    if (!enemy) {
        enemy = newCarriedEnemy.get();
        newCarriedEnemy = nullptr;
    }
    _carriedEnemy = enemy;
    if (enemy && _platform) enemy->transform().SetParent(_platform.get());
    // Any elevator takes the enemy onto its platform, but only the final one starts a ride here.
    // DetachPlayerAscending later destroys the enemy and sends the platform back down.
    if (!finalElevator) return;
    if (_anim) _anim->SetTrigger("Ascend");
    PlayRideSounds();
    // Set back to true by the DisableCollisionWall events at the end of a clip.
    idle = false;
}

// Waits, then takes the player up at reduced speed: at 0.75 a clip of 3 s lasts 4 s. _finalAscent
// is set last, which allows GoToEnding to act when the clip calls it.
engine::Routine Elevator::FinalAscent() {
    co_await engine::Seconds(kFinalAscentDelay);
    Ascend();
    if (_anim) _anim->speed = kFinalAscentSpeed;
    _finalAscent = true;
}

// Makes the elevator ready for another ride; Powered keeps its value.
void Elevator::Reset() {
    HasAscended = false;
    HasDescended = false;
    disabled = false;
    if (_anim) {
        // Switching the animator off and on comes before Play, so the idle state is the last thing
        // asked of it.
        _anim->SetEnabled(false);
        _anim->SetEnabled(true);
    }
    // A presence left over from the last ride would let OnFrame start a new one at once on a
    // powered, reversed elevator.
    if (_playerTrigger) _playerTrigger->SetPlayerIsPresent(false);
    if (_anim) _anim->Play("Elevator_Idle_Down");
}

}  // namespace game
