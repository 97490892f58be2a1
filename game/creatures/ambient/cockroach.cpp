/*
 * Adds fear, ink and being stepped on to the moving creature. Sighting the player raises the speed
 * until he is out of sight, while ink and his touch both end in Die. OnInk also starts a short
 * puff, which OnFrame counts down and stops.
 */
#include "game/creatures/ambient/cockroach.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/core/tag_constants.hpp"

namespace game {

void Cockroach::DescribeFields(engine::Fields<Cockroach> f) {
    CreatureMoving::DescribeFields(f);
    f.add("inkSound", &Cockroach::inkSound).add("alertSound", &Cockroach::alertSound);
}

void Cockroach::OnStart() {
    Creature::OnStart();
    attidude = CreatureAttitude::Frightened;
    _inkHurtParticles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (_inkHurtParticles) _inkHurtParticles->Stop();
    // Creature::OnCreate quiets only an animator it had to look up, so one set in the fields is
    // quieted here.
    if (animator) animator->logWarnings = false;
}

void Cockroach::OnFrame() {
    if (_justInked) {
        _inkCounter -= time().deltaTime();
        if (_inkCounter <= 0) {
            if (_inkHurtParticles) _inkHurtParticles->Stop();
            _justInked = false;
        }
    }
    CreatureMoving::OnFrame();
}

void Cockroach::PlayerJustSighted() {
    PlayOnce(alertSound);
    // Built from _originalSpeed, so a second sighting cannot add the boost twice.
    speed = _originalSpeed + kFleeBoost;
    CreatureMoving::PlayerJustSighted();
}

void Cockroach::PlayerJustOutOfSight() {
    speed = _originalSpeed;
    CreatureMoving::PlayerJustOutOfSight();
}

void Cockroach::OnInk() {
    _justInked = true;
    _inkCounter = kInkPuffTime;
    if (_inkHurtParticles) _inkHurtParticles->Play();
    // Set before Die so that DeathComplete removes the body.
    destroyOnDeath = true;
    PlayOnce(inkSound);
    Die();
}

void Cockroach::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.tag() == TagConstants::Player) {
        Die();
        return;
    }
    CreatureMoving::OnCollisionEnter(collision);
}

}  // namespace game
