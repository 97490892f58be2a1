/*
 * Plays one firing as a timed routine that switches flame, sound, damage volume and smoke in turn.
 * The _flaming flag spans the whole routine, so calls to Fire during it are dropped.
 */
#include "game/creatures/fire/flame_jet.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/particle_system.hpp"
#include "game/actors/damage_creature_trigger.hpp"

namespace game {

void FlameJet::DescribeFields(engine::Fields<FlameJet> f) {
    f.add("damageCollider", &FlameJet::damageCollider)
        .add("flameTime", &FlameJet::flameTime, 0.0f, 3600.0f)
        .add("fire", &FlameJet::fire)
        .add("smoke", &FlameJet::smoke);
}

void FlameJet::OnCreate() { _audioSource = GetComponent<engine::AudioSource>(); }

void FlameJet::Fire() {
    if (_flaming) return;
    StartRoutine(FlameOn());
}

engine::Routine FlameJet::FlameOn() {
    _flaming = true;
    if (fire) fire->Play();
    if (_audioSource) _audioSource->Play();
    co_await engine::Seconds(kHarmlessTime);
    if (damageCollider) damageCollider->sceneObject().SetActive(true);
    // The harmless second counts toward flameTime: 4 leaves 3 seconds of damage. A flameTime below
    // 1 is clamped to no further wait, so the flame still lasts about a second.
    co_await engine::Seconds(std::max(0.0f, flameTime - kHarmlessTime));
    if (damageCollider) damageCollider->sceneObject().SetActive(false);
    if (fire) fire->Stop();
    if (_audioSource) _audioSource->Stop();
    if (smoke) smoke->Play();
    _flaming = false;
}

}  // namespace game
