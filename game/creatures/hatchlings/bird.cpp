/*
 * Carries the player from a nest's feathers to its drop-off and flies home again. OnFrame starts
 * the PickUp routine when the player stands in a feather, and while he is attached it moves him
 * along with the grip. PickUp strings together the flights, Grab and Drop, and _pickingUp keeps a
 * second trip from starting before the bird has landed. The nest supplies the feathers, the way
 * points and the perch.
 */
#include "game/creatures/hatchlings/bird.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_screen.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/creatures/hatchlings/feather.hpp"
#include "game/creatures/nest.hpp"
#include "game/drawing/drawing_screen.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

void Bird::DescribeFields(engine::Fields<Bird> f) {
    f.add("flightSpeed", &Bird::flightSpeed)
        .add("dropHeight", &Bird::dropHeight)
        .add("pickUpPoint", &Bird::pickUpPoint)
        .add("soundGrab", &Bird::soundGrab)
        .add("soundDrop", &Bird::soundDrop);
}

void Bird::OnStart() {
    // Has to come first, since the perch, the feathers and the facing below are all read from the
    // nest.
    BindToNearestNest();
    // Without a nest or a feather nobody could ever call the bird: it sits out the level.
    if (!nest || !nest->feather) {
        engine::Log::Warning(name() + (nest ? ": its nest has no feather to call it; the bird stays put"
                                            : ": no nest to perch by; the bird stays put"));
        SetEnabled(false);
        return;
    }
    if (nest->limitBillboard) {
        if (auto* billboard = GetComponentInChildren<Billboard>()) billboard->dampenAmount = 0.5f;
    }
    // Kept as the last point of the flight home, so the bird lands where it started.
    _landPos = nest->transform().position() + kPerchOffset;
    transform().SetPosition(_landPos);
    _anim = GetComponentInChildren<engine::Animator>();
    _audioSource = GetComponentInChildren<engine::AudioSource>();
    // Comes after the move to the perch, because facing is worked out from the bird's own x.
    SetFacing(nest->feather->transform().position());
    ActivateFeathers();
}

void Bird::OnFrame() {
    if (!nest) return;
    if (!_pickingUp && PlayerInAFeather()) StartRoutine(PickUp());
    if (_stickmanAttached && Player::instance)
        Player::instance->transform().SetPosition(GripPosition() + _stickmanOffset);
}

// Reads nest without a check; OnFrame calls it only after testing that there is one.
bool Bird::PlayerInAFeather() const {
    if (nest->feather && nest->feather->playerIsPresent()) return true;
    for (const auto& extra : nest->extraFeathers)
        if (extra && extra->playerIsPresent()) return true;
    return false;
}

void Bird::ActivateFeathers() {
    if (!nest) return;
    if (nest->feather) nest->feather->Activate();
    for (const auto& extra : nest->extraFeathers)
        if (extra) extra->Activate();
}

void Bird::SetFacing(const engine::Vector3& target) {
    const float dx = target.x - transform().position().x;
    // A target almost straight above or below keeps the present facing, which avoids needless
    // flips on vertical legs.
    if (std::abs(dx) < 0.1f) return;
    transform().SetLocalScale({dx > 0 ? 1.0f : -1.0f, 1, 1});
}

void Bird::DetachFromNest() {
    // Clears only the nest's link to its hatchable; the bird keeps its own link to the nest.
    if (nest) nest->hatchable = nullptr;
}

std::vector<engine::Vector3> Bird::PointsToPlayer(const engine::Vector3& player) const {
    const engine::Vector3 above = player + _pickUpOffset;
    // The first point is the bird's own place plus the offset, so it leaves the perch before
    // heading for the nest's optional midpoint. The last lies dropHeight below the point over the
    // player, which makes the final swoop.
    std::vector<engine::Vector3> points{transform().position() + _pickUpOffset};
    if (nest && nest->midPoint) points.push_back(nest->midPoint->position());
    points.push_back(above);
    points.push_back(above + engine::Vector3(0, -dropHeight, 0));
    return points;
}

std::vector<engine::Vector3> Bird::PointsToDropOff(const engine::Vector3& player) const {
    // Begins again at the point over the player, undoing the swoop before the bird turns away.
    // Without a drop-off the trip ends at the midpoint, or here if that is absent too.
    std::vector<engine::Vector3> points{player + _pickUpOffset};
    if (nest && nest->midPoint) points.push_back(nest->midPoint->position());
    if (nest && nest->dropOff) points.push_back(nest->dropOff->position() + _pickUpOffset);
    return points;
}

engine::Routine Bird::PickUp() {
    _pickingUp = true;
    if (MainCamera* camera = MainCamera::instance.get())
        camera->StartCinematic(&transform(), kCameraOffset, kCameraZoom, false, true, true);
    if (auto* screen = engine::Ask<PlayerScreen>()) screen->HideGameUI();
    if (_anim) _anim->SetBool("Flying", true);
    co_await engine::Seconds(kTakeOffTime);

    if (Player::instance) {
        // Read once and used for both flights, so the route does not follow a player who moves
        // after this.
        const engine::Vector3 player = Player::instance->transform().position();
        co_await FlyOver(PointsToPlayer(player));
        Grab();
        co_await FlyOver(PointsToDropOff(player));
        Drop();
    }
    if (nest) {
        std::vector<engine::Vector3> home{nest->transform().position() + _pickUpOffset, _landPos};
        co_await FlyOver(std::move(home));
    }

    if (_anim) _anim->SetBool("Flying", false);
    if (MainCamera* camera = MainCamera::instance.get()) {
        camera->followPlayer = true;
        camera->EndCinematic(true);
    }
    if (auto* screen = engine::Ask<DrawingScreen>()) screen->ShowGameUI();
    // Cleared last, after the landing and the return of camera and interface, so OnFrame cannot
    // start an overlapping trip.
    _pickingUp = false;
}

// The list is taken by value so that the routine owns it across its waits; a reference to the
// caller's temporary could outlive it.
engine::Routine Bird::FlyOver(std::vector<engine::Vector3> points) {
    for (const engine::Vector3& point : points) {
        SetFacing(point);
        // Moves by flightSpeed times the frame time: speed 10 at 0.02 seconds is 0.2 units a
        // frame. MoveTowards stops at the point rather than passing it, and flightSpeed must be
        // above 0 for the loop to end.
        while (engine::Distance(transform().position(), point) > kArriveDistance) {
            transform().SetPosition(
                engine::MoveTowards(transform().position(), point, flightSpeed * time().deltaTime()));
            co_await engine::NextFrame();
        }
    }
}

void Bird::Grab() {
    Player* player = Player::instance.get();
    if (!player) return;
    _stickmanAttached = true;
    ActivateFeathers();
    // Gravity goes off and the body becomes kinematic because OnFrame now sets the player's
    // position itself, and physics would pull against it.
    if (player->rigidbody) player->rigidbody->SetUseGravity(false);
    player->SetIsKinematic(true);
    if (_anim) _anim->SetBool("Carrying", true);
    // Keeps the player where he is at the moment of the grab. With him at height 0 and the grip at
    // 2 the offset is -2, so OnFrame puts him back at 0 and he rises with the grip instead of
    // jumping to it.
    _stickmanOffset = player->transform().position() - GripPosition();
    Play(soundGrab);
    engine::Log::Info(name() + " picked up the player");
}

void Bird::Drop() {
    if (Player* player = Player::instance.get()) {
        if (player->rigidbody) player->rigidbody->SetUseGravity(true);
        player->SetIsKinematic(false);
    }
    // Done even when the player is gone, so the bird does not stay in its carrying state.
    _stickmanAttached = false;
    if (_anim) _anim->SetBool("Carrying", false);
    Play(soundDrop);
    engine::Log::Info(name() + " set the player down");
    // The player must step out of the feathers and back in to be carried again.
    if (nest && nest->feather) nest->feather->SetPlayerIsPresent(false);
    if (nest)
        for (const auto& extra : nest->extraFeathers)
            if (extra) extra->SetPlayerIsPresent(false);
}

engine::Vector3 Bird::GripPosition() const {
    // Grab and OnFrame both measure from here, so the bird's own position serves equally well as
    // the grip when no pickUpPoint is set.
    return pickUpPoint ? pickUpPoint->position() : transform().position();
}

void Bird::Play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip, 1);
}

}  // namespace game
