/*
 * Shows the floor tiles whose puzzle pieces are in the save data, and lets that decide what
 * happens when a collider tagged EvilFriend enters. On a complete floor his physics is switched
 * off and a routine lays him down and sinks him; on an incomplete one an explosion throws the
 * tiles about. SetUpFloor has to run before the first entry, since the choice and the break sound
 * rest on its results.
 */
#include "game/bosses/level_scripts/level8_puzzle_pit.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/stickman.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace game {

void Level8PuzzlePit::OnCreate() {
    if (!collider) collider = GetComponent<engine::Collider>();
    _audioSource = GetComponent<engine::AudioSource>();
    SetUpFloor();
}

void Level8PuzzlePit::SetUpFloor() {
    const auto& collected = SaveGameManager::instance().saveData.collectedPuzzlePieces;
    isComplete = true;
    _activePieces = 0;
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // The child index is the piece ID, so the order of the tiles under this object matters.
        // With three tiles and pieces 0 and 2 collected, tile 1 is hidden, _activePieces is 2 and
        // isComplete is false.
        const bool shown =
            std::find(collected.begin(), collected.end(), static_cast<PuzzlePieceID>(i)) != collected.end();
        t.GetChild(i)->sceneObject().SetActive(shown);
        if (shown) {
            ++_activePieces;
        } else {
            isComplete = false;
        }
    }
}

void Level8PuzzlePit::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().tag != "EvilFriend") return;
    if (isComplete) {
        Topple(other);
    } else {
        BlowApart(other);
    }
}

void Level8PuzzlePit::Topple(engine::Collider& friendCollider) {
    if (pitCollider) world().Destroy(*pitCollider);
    if (collider) collider->SetEnabled(false);
    Stickman* evilFriend = friendCollider.GetComponentInParent<Stickman>();
    engine::Transform& body = evilFriend ? evilFriend->transform() : friendCollider.transform();
    // Gravity and simulation are turned off so that physics does not work against the transform
    // changes made by Fall.
    if (auto* rigidbody = body.sceneObject().Get<engine::Rigidbody>()) {
        rigidbody->SetUseGravity(false);
        rigidbody->SetKinematic(true);
    }
    // Without a capsule the radius stays 0, and the friend turns over without sinking.
    float radius = 0;
    auto* capsule = evilFriend && evilFriend->capsuleCollider
                        ? evilFriend->capsuleCollider.get()
                        : body.sceneObject().Get<engine::CapsuleCollider>();
    if (capsule) {
        radius = capsule->radius();
        capsule->SetEnabled(false);
    }
    StartRoutine(Fall(&body, kSinkRadii * radius));
}

engine::Routine Level8PuzzlePit::Fall(engine::Ref<engine::Transform> target, float sink) {
    const engine::Quaternion startRotation = target->rotation();
    const engine::Quaternion lying = engine::Quat::Euler(90, 0, 0);
    const engine::Vector3 start = target->position();
    const engine::Vector3 end = start - engine::Vector3(0, sink, 0);
    constexpr float half = kFallTime / 2;
    float elapsed = 0;
    while (elapsed < kFallTime) {
        co_await engine::NextFrame();
        // The friend may be destroyed between frames; the Ref then turns null and the routine
        // ends.
        if (!target) co_return;
        // Capped at kFallTime, so the last step lands exactly on the lying rotation and the end
        // position.
        elapsed = std::min(elapsed + time().deltaTime(), kFallTime);
        target->SetRotation(engine::Quat::Slerp(startRotation, lying, elapsed / kFallTime));
        // He sinks into the floor only once he is half way down.
        if (elapsed > half) target->SetPosition(start + (end - start) * ((elapsed - half) / half));
    }
}

void Level8PuzzlePit::BlowApart(engine::Collider& friendCollider) {
    friendCollider.SetEnabled(false);
    // The break sound needs at least one visible tile; an empty floor makes no noise.
    if (_activePieces > 0 && _audioSource && puzzleBreak) _audioSource->PlayOneShot(puzzleBreak);
    const engine::Vector3 centre = transform().position();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::SceneObject& tile = t.GetChild(i)->sceneObject();
        engine::Rigidbody* body = tile.Get<engine::Rigidbody>();
        // A tile that already has a rigid body keeps it; a second one is not added.
        if (!body) body = &tile.Add<engine::Rigidbody>();
        // Must come before the blast, because a kinematic body does not react to forces.
        body->SetKinematic(false);
        body->SetUseGravity(true);
        body->AddExplosionForce(kBlastForce, centre, kBlastRadius, kBlastUpwards, engine::ForceMode::Impulse);
    }
}

void Level8PuzzlePit::DescribeFields(engine::Fields<Level8PuzzlePit> f) {
    f.add("pitCollider", &Level8PuzzlePit::pitCollider);
    f.add("puzzleBreak", &Level8PuzzlePit::puzzleBreak);
}

}  // namespace game
