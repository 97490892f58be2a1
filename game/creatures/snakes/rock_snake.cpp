/*
 * Drives the stone snake in two phases. OnFrame pulls leadSegment toward target, which
 * OnEggMessage may switch from the player to an egg. Near that egg it sets _eatingEgg and starts
 * EatEgg, which then moves the segments in its place, and which hands back to OnFrame if the egg
 * vanishes on the way or else ends by destroying the object. Both phases need the head height,
 * joints and positions that OnStart captures.
 */
#include "game/creatures/snakes/rock_snake.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"
#include "game/world/puzzle_id.hpp"

namespace game {

using engine::Vector3;

void RockSnake::DescribeFields(engine::Fields<RockSnake> f) {
    f.add("realSnake", &RockSnake::realSnake)
        .add("dummySnake", &RockSnake::dummySnake)
        .add("target", &RockSnake::target)
        .add("head", &RockSnake::head)
        .add("leadSegment", &RockSnake::leadSegment)
        .add("neckAnchor", &RockSnake::neckAnchor)
        .add("mouthPoint", &RockSnake::mouthPoint)
        .add("physicsObjects", &RockSnake::physicsObjects)
        .add("key", &RockSnake::key);
}

void RockSnake::OnStart() {
    // A snake already recorded leaves before subscribing or capturing anything, and _gone keeps
    // OnFrame off that missing setup. An empty key skips the check.
    if (!key.empty() && PuzzleIds::Completed(key)) {
        _gone = true;
        world().Destroy(sceneObject());
        return;
    }
    if (Player::instance) target = Player::instance->transform();
    if (leadSegment) _originalHeadY = leadSegment->position().y;
    if (Messenger::instance) Messenger::instance->Subscribe("egg", {this, &RockSnake::OnEggMessage});
    _originalPositions.clear();
    // An empty slot gets a zero placeholder so that index i means the same segment in both lists;
    // EatEgg relies on that match.
    for (const auto& t : physicsObjects) _originalPositions.push_back(t ? t->position() : Vector3(0.0f));
    for (auto* joint : GetComponentsInChildren<engine::HingeJoint>(true)) _hingeJoints.emplace_back(*joint);
    StartRoutine(HingeJointHack());
}

void RockSnake::OnDestroy() {
    if (Messenger::instance) Messenger::instance->Unsubscribe("egg", {this, &RockSnake::OnEggMessage});
}

// Ends by itself once realSnake is gone or inactive, which EatEgg brings about at the dummy swap.
// Joints EatEgg has destroyed are skipped by SetHingeLimits.
engine::Routine RockSnake::HingeJointHack() {
    // Switching the limits off and on lets a body that wedged itself against a limit settle again.
    while (realSnake && realSnake->activeInHierarchy()) {
        SetHingeLimits(false);
        co_await engine::NextFrame();
        SetHingeLimits(true);
        co_await engine::Seconds(kHingeToggleWait);
    }
}

void RockSnake::SetHingeLimits(bool on) {
    for (const auto& joint : _hingeJoints)
        if (joint) joint->useLimits = on;
}

void RockSnake::OnFrame() {
    if (_eatingEgg || _gone || !leadSegment || !neckAnchor) return;
    // The egg it went for vanished before the meal: back to straining at the player.
    if (!target) BackToPlayer();
    if (!target) return;
    const float dt = time().deltaTime();
    // The timer runs from 0 to _bounceTime and restarts, giving the sine below half a wave per
    // hop: with 0.5 seconds, 0.25 puts the head at the full 2.5 above its original height.
    if (_headBounceTimer < _bounceTime)
        _headBounceTimer += dt;
    else
        _headBounceTimer = 0;
    const Vector3 anchor = neckAnchor->position();
    const Vector3 goalPoint = target->position();
    const float reach = std::clamp(engine::Distance(anchor, goalPoint), 0.0f, kMaxReach);
    if (closestEgg && engine::Distance(leadSegment->position(), goalPoint) < kMealReach) {
        _eatingEgg = true;
        StartRoutine(EatEgg());
        return;
    }
    const Vector3 dir = engine::Normalized(goalPoint - anchor);
    const Vector3 goal = anchor + dir * reach;
    // The farther the snake is stretched, the slower it pulls: a reach of 12 gives 8 units per
    // second, 8 gives 12, and 5 or less gives the top 15.
    const float speed = std::clamp(20 - reach, 5.0f, 15.0f);
    Vector3 p =
        engine::MoveTowards(leadSegment->position(), {goal.x, transform().position().y, goal.z}, speed * dt);
    p.y = _originalHeadY + std::sin(std::numbers::pi_v<float> * _headBounceTimer / _bounceTime) * kHopHeight;
    leadSegment->SetPosition(p);
    if (Player::instance) leadSegment->LookAt(Player::instance->transform().position());
    FaceRight(dir.x >= 0);
}

void RockSnake::FaceRight(bool right) {
    if (head) head->transform().SetLocalScale(right ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
}

// Clearing closestEgg lets OnEggMessage accept another egg. Without a player the target ends up
// null, and OnFrame stops there until a player or an egg supplies one.
void RockSnake::BackToPlayer() {
    closestEgg = {};
    target = Player::instance ? engine::Ref<engine::Transform>(Player::instance->transform()) : nullptr;
}

void RockSnake::OnEggMessage(const Message& message) {
    if (message.message != "complete") return;
    auto* egg = dynamic_cast<EggDrawing*>(message.sender.get());
    if (!egg || !head || !neckAnchor || closestEgg || _eatingEgg) return;
    if (engine::Distance(egg->transform().position(), neckAnchor->position()) >= kEggReach) return;
    closestEgg = *egg;
    egg->inSnakeZone = true;
    target = egg->transform();
}

engine::Routine RockSnake::EatEgg() {
    _mealStage = 1;
    const Vector3 eggAt = closestEgg->transform().position();
    const float headX = head ? head->transform().position().x : leadSegment->position().x;
    // The point lies on the head's side of the egg, so the snake need not cross it: egg at x 10
    // and head at 4 gives 5, head at 14 gives 15.
    Vector3 mealPoint = eggAt + Vector3(eggAt.x - headX > 0 ? -kMealOffset : kMealOffset, 0, 0);
    mealPoint.y = _originalHeadY;
    // Exact equality ends this loop, so it depends on MoveTowards landing on the point instead of
    // overshooting it.
    while (leadSegment && leadSegment->position() != mealPoint) {
        // An egg that vanishes before the swallow ends the meal; the snake goes back to the player.
        if (!closestEgg) {
            BackToPlayer();
            _eatingEgg = false;
            _mealStage = 0;
            co_return;
        }
        leadSegment->SetPosition(
            engine::MoveTowards(leadSegment->position(), mealPoint, kMealSpeed * time().deltaTime()));
        const float hx = head ? head->transform().position().x : leadSegment->position().x;
        FaceRight(closestEgg->transform().position().x >= hx);
        co_await engine::NextFrame();
    }
    if (!leadSegment) co_return;

    _mealStage = 2;
    // Bodies go kinematic and joints go away so that physics does not fight the direct position
    // changes of the settling step. Each body is reached through its joint, so it must come first.
    for (const auto& joint : _hingeJoints) {
        if (!joint) continue;
        if (auto* body = joint->sceneObject().Get<engine::Rigidbody>()) body->SetKinematic(true);
        world().Destroy(joint.get());
    }
    if (MainCamera::instance && head) MainCamera::instance->StartCinematic(&head->transform(), 0, true);
    if (head) head->SetTrigger("Swallow");
    if (closestEgg) closestEgg->Eat(mouthPoint ? mouthPoint->position() : leadSegment->position(), 0.15f, 3);
    co_await engine::Seconds(kSwallowWait);

    _mealStage = 3;
    if (head) head->transform().SetLocalScale(Vector3(1, 1, 1));
    // Segments close in together at kSettleSpeed, so one 5 units off needs about half a second.
    // The loop ends after a pass that moved nothing; lost segments count as settled.
    for (;;) {
        bool allThere = true;
        for (size_t i = 0; i < physicsObjects.size(); ++i) {
            const auto& t = physicsObjects[i];
            if (!t || t->position() == _originalPositions[i]) continue;
            allThere = false;
            t->SetPosition(
                engine::MoveTowards(t->position(), _originalPositions[i], kSettleSpeed * time().deltaTime()));
        }
        if (allThere) break;
        co_await engine::NextFrame();
    }

    _mealStage = 4;
    if (realSnake) realSnake->SetActive(false);
    if (dummySnake) dummySnake->SetActive(true);
    co_await engine::Seconds(kDummyWait);

    // Recorded before the object is destroyed, so OnStart finds the key next time; a key already
    // held causes no second save.
    if (!key.empty() && !PuzzleIds::Completed(key)) {
        PuzzleIds::Complete(key);
        SaveGameManager::instance().SaveGameData();
    }
    if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
    world().Destroy(sceneObject());
}

}  // namespace game
