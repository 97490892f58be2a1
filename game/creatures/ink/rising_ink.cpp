/*
 * Goes through three phases in OnFrame: waiting to spill, spreading, then rising with no end. The
 * two delays are counted down in place, so they double as the state that picks the phase. The
 * player check follows the phase step on every frame, whatever the phase.
 */
#include "game/creatures/ink/rising_ink.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"

namespace game {

void RisingInk::DescribeFields(engine::Fields<RisingInk> f) {
    f.add("spillDelay", &RisingInk::spillDelay, 0.0f, 3600.0f)
        .add("riseDelay", &RisingInk::riseDelay, 0.0f, 3600.0f)
        .add("riseSpeed", &RisingInk::riseSpeed, -1000.0f, 1000.0f)
        .add("inkCollider", &RisingInk::inkCollider)
        .add("switchedColliders", &RisingInk::switchedColliders);
}

void RisingInk::OnStart() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (inkCollider) {
        collider1 = inkCollider->Get<engine::MeshCollider>();
        collider2 = inkCollider->Get<engine::BoxCollider>();
    }
    _trigger = GetComponentInChildren<PlayerTrigger>();
    // Keeps the particles from being emitted until Spill turns emission on.
    if (particleSystem) particleSystem->emissionEnabled = false;
}

void RisingInk::OnFrame() {
    const float dt = time().deltaTime();
    if (spillDelay > 0) {
        spillDelay -= dt;
        // Reached only by counting down: a spillDelay that starts at 0 goes straight to the next
        // phase, without Spill.
        if (spillDelay <= 0) Spill();
    } else if (riseDelay > 0) {
        riseDelay -= dt;
        // Only x and z of the local scale grow: 2 s of spreading add about 9.4 to each.
        if (inkCollider)
            inkCollider->transform().SetLocalScale(inkCollider->transform().localScale() +
                                                   engine::Vector3(kSpread, 0, kSpread) * dt);
    } else {
        // The flag limits the swap to the first rising frame; if it is already set in the content,
        // the colliders stay as they are.
        if (!switchedColliders) SwitchColliders();
        transform().SetPosition(transform().position() + engine::Vector3(0, riseSpeed * dt, 0));
    }
    HurtEnteringPlayer();
}

void RisingInk::Spill() {
    if (!particleSystem) return;
    particleSystem->emissionEnabled = true;
    particleSystem->Play();
}

void RisingInk::SwitchColliders() {
    if (collider1) collider1->SetEnabled(false);
    if (collider2) collider2->SetEnabled(true);
    switchedColliders = true;
    // Drops an entry flagged before the swap, so HurtEnteringPlayer, which runs later in this same
    // frame, does not hurt for it.
    if (_trigger) _trigger->SetPlayerIsPresent(false);
}

// The trigger sets its flag only as the player enters, so clearing it here hurts once per entry.
void RisingInk::HurtEnteringPlayer() {
    if (!_trigger || !_trigger->playerIsPresent()) return;
    if (Player::instance) Player::instance->Hurt(kDamage, DamageSource::Ink);
    _trigger->SetPlayerIsPresent(false);
}

}  // namespace game
