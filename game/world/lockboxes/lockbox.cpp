/*
 * Turns an unlocking, by a tool or by a flag set from content, into one release: the cage falls
 * or, with no cage, the trap goes off. OnInteraction only sets `unlocked` and switches the
 * collider off; OnFrame notices the change, calls Release and then moves the chain for three
 * seconds. Colours are settled earlier, in OnCreate.
 */
#include "game/world/lockboxes/lockbox.hpp"

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/lockboxes/lockbox_cage.hpp"

namespace game {

namespace {

void Tint(engine::Renderer* renderer, const engine::Color& color) {
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetColor(color);
}

}  // namespace

void Lockbox::OnCreate() {
    InteractableObject::OnCreate();
    _collider = GetComponent<engine::Collider>();
    // With None nothing is tinted and `_color` stays white.
    if (interactableColor == OlvexColor::None) return;
    _color = OlvexColors::GetColorFromEnum(interactableColor);
    if (cage) {
        cage->SetColor(_color);
    } else {
        // A trap opens for any tool it supports: its colour is only a disguise.
        _trap = true;
        _color = kTrapColor;
        interactableColor = OlvexColor::None;
        if (dynamiteTell) dynamiteTell->SetActive(true);
    }
    if (chain) Tint(chain->GetInChildren<engine::Renderer>(true), _color);
    Tint(boxColor.get(), _color);
}

void Lockbox::OnInteraction() {
    InteractableObject::OnInteraction();
    unlocked = true;
    if (_collider) _collider->SetEnabled(false);
}

void Lockbox::OnColorMismatch() {
    if (lastToolInteracted() == ToolType::Sword) {
        OnInteraction();
        return;
    }
    InteractableObject::OnColorMismatch();
}

void Lockbox::OnFrame() {
    InteractableObject::OnFrame();
    // Release runs on the frame where `unlocked` turns true, whoever set it. `_lastUnlocked` must
    // be updated after this test, or the change would never be seen.
    if (unlocked && !_lastUnlocked) Release();
    _lastUnlocked = unlocked;
    if (unlocked && _chainTimer < kChainFlight) FlyChain();
}

void Lockbox::Release() {
    if (anim) anim->SetEnabled(true);
    if (cage) {
        cage->Fall();
        // Leaving here keeps the explosion and the damage for locks that hold no cage.
        return;
    }
    if (explosion) explosion->SetActive(true);
    if (dynamiteTell) dynamiteTell->SetActive(false);
    // A trap set off with no player in the scene (a script, a test) hurts no one.
    if (Player::instance) Player::instance->Hurt(kTrapDamage, DamageSource::Generic);
}

// The momentum is itself the step per frame, so the chain speeds up: at 60 frames a second and
// speed 0.1 the steps are 0.1, 0.2 and 0.3, which makes 0.6 after three frames.
void Lockbox::FlyChain() {
    const float dt = time().deltaTime();
    _chainMomentum += speed * dt * 60;
    if (chain) chain->transform().Translate(engine::Vector3(0, _chainMomentum, 0), engine::Space::World);
    _chainTimer += dt;
}

void Lockbox::DescribeFields(engine::Fields<Lockbox> f) {
    InteractableObject::DescribeFields(f);
    f.add("interactableColor", &Lockbox::interactableColor);
    f.add("cage", &Lockbox::cage);
    f.add("boxColor", &Lockbox::boxColor);
    f.add("chain", &Lockbox::chain);
    f.add("unlocked", &Lockbox::unlocked);
    f.add("speed", &Lockbox::speed);
    f.add("anim", &Lockbox::anim);
    f.add("explosion", &Lockbox::explosion);
    f.add("dynamiteTell", &Lockbox::dynamiteTell);
}

}  // namespace game
