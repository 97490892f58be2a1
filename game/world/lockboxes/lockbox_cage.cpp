/*
 * Drops a cage, breaks it on the ground and plays the short scene in which its captive is freed.
 * Fall works out the landing height and OnFrame moves the body down to it, faster each frame; Land
 * then shakes the camera and, if there is an NPC, FreeNPC detaches him and starts NPCRun. That
 * routine runs the cinematic and ends by publishing "freed". A fall starts from the lockbox's
 * call, the entry point or `fallTrigger`.
 */
#include "game/world/lockboxes/lockbox_cage.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/cinematics/npcs/npc.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

namespace {

void SetCapsule(NPC& npc, bool on) {
    if (npc.capsuleCollider) npc.capsuleCollider->SetEnabled(on);
}

}  // namespace

void LockboxCage::OnCreate() {
    _anim = GetComponentInChildren<engine::Animator>(true);
    _audioSource = GetComponentInChildren<engine::AudioSource>(true);
    if (!npc) npc = GetComponentInChildren<NPC>(true);
}

// Uses only `anchoredChain`, nothing that OnCreate looks up, so a lockbox may call it before this
// cage's own OnCreate has run.
void LockboxCage::SetColor(const engine::Color& color) {
    if (!anchoredChain) return;
    if (auto* renderer = anchoredChain->GetInChildren<engine::Renderer>(true)) {
        if (auto material = renderer->material()) material->SetColor(color);
    }
}

void LockboxCage::Fall() {
    // Stays 0 as the landing height when a point is not set or the ray finds no ground within
    // kGroundSearch.
    _fallY = 0;
    if (bottomPoint && cageBody) {
        engine::RaycastHit hit;
        const engine::Vector3 from = bottomPoint->transform().position();
        // With the body at height 10, its bottom at 8 and the ground at 1, the bottom has 7 to
        // fall, so the body lands at 10 - 7 = 3.
        if (engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), hit, kGroundSearch)) {
            // The body height at which the cage's bottom touches the ground.
            _fallY = cageBody->transform().position().y - (from.y - hit.point.y);
        }
    }
    falling = true;
    _momentum = 0;
    if (anchoredChain) anchoredChain->SetActive(false);
    if (_audioSource && chainFall) _audioSource->PlayOneShot(chainFall);
}

void LockboxCage::OnFrame() {
    if (fallTrigger) {
        fallTrigger = false;
        Fall();
    }
    if (!falling || !cageBody) return;
    // At 60 frames a second and speed 0.05 the cage drops 0.05, then 0.10, then 0.15.
    _momentum += speed * time().deltaTime() * 60;
    engine::Transform& body = cageBody->transform();
    engine::Vector3 p = body.position();
    p.y -= _momentum;
    if (p.y > _fallY) {
        body.SetPosition(p);
        return;
    }
    // The last step may reach past the ground, so the body is set exactly on the landing height.
    p.y = _fallY;
    body.SetPosition(p);
    // Cleared before Land, so that one fall lands once.
    falling = false;
    _fallY = 0;
    Land();
}

void LockboxCage::Land() {
    if (_anim) _anim->SetTrigger("Break");
    if (shadow) shadow->SetActive(false);
    if (MainCamera::instance) MainCamera::instance->Shake(kShakeStrength, kShakeTime);
    if (npc) FreeNPC();
}

void LockboxCage::FreeNPC() {
    engine::Transform& t = npc->transform();
    t.SetParent(nullptr, true);
    float cameraYaw = 0;
    if (engine::Camera* camera = engine::Camera::main()) cameraYaw = camera->transform().eulerAngles().y;
    if (StickmanDrawing* body = npc->stickman()) {
        body->transform().SetEulerAngles({30, cameraYaw, 0});
        if (!body->sceneObject().Get<Billboard>()) {
            body->sceneObject().AddWith<Billboard>([](Billboard& b) {
                b.x = true;
                b.y = true;
                b.forceUpdate = true;
            });
        }
    }
    const engine::Vector3 at = t.position();
    t.SetPosition({at.x, kFreedHeight, at.z});
    // Stays off until NPCRun switches it on again at the cheer, two seconds later.
    SetCapsule(*npc, false);
    // Started by name: the string must match the one added in RegisterEntryPoints.
    Call("NPCRun");
}

// Counted from the landing, the camera turns to the villager at 1 s, he cheers at 2 s, runs at 3
// s, and at 6 s the cinematic ends and "freed" goes out, whether or not he has reached kRunTo. He
// is checked anew after the waits, since he may disappear during them.
engine::Routine LockboxCage::NPCRun() {
    co_await engine::Seconds(1);
    // Leaves before the cinematic has begun, so there is none to end; "freed" is not published
    // either. If he goes later, only his own steps are skipped.
    if (!npc) co_return;
    if (MainCamera::instance)
        MainCamera::instance->StartCinematic(npc->transform().position(), 0.8f, true, true, true);
    co_await engine::Seconds(1);
    if (npc) {
        npc->SetStickman(StickmanVariant::Happy, true);
        if (npcVocal) {
            if (auto* voice = npc->GetComponent<engine::AudioSource>()) voice->PlayOneShot(npcVocal);
        }
        SetCapsule(*npc, true);
    }
    co_await engine::Seconds(1);
    if (npc) {
        npc->runSpeed = kRunSpeed;
        npc->WalkToPoint(kRunTo);
    }
    co_await engine::Seconds(3);
    if (MainCamera::instance) MainCamera::instance->EndCinematic(true);
    if (Messenger::instance) Messenger::instance->Publish("npc", Message(this, "freed"));
}

void LockboxCage::DescribeFields(engine::Fields<LockboxCage> f) {
    f.add("fallTrigger", &LockboxCage::fallTrigger);
    f.add("bottomPoint", &LockboxCage::bottomPoint);
    f.add("cageBody", &LockboxCage::cageBody);
    f.add("anchoredChain", &LockboxCage::anchoredChain);
    f.add("shadow", &LockboxCage::shadow);
    f.add("speed", &LockboxCage::speed);
    f.add("npc", &LockboxCage::npc);
    f.add("chainFall", &LockboxCage::chainFall);
    f.add("npcVocal", &LockboxCage::npcVocal);
}

}  // namespace game
