#pragma once
// FlameJet: a jet of fire in the scenery that the level fires. Each firing starts with a harmless
// lick of flame, then the damage volume burns for the rest of the firing, and smoke follows.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class DamageCreatureTrigger;

class FlameJet : public engine::Component {
public:
    static void DescribeFields(engine::Fields<FlameJet> f);
    static void RegisterEntryPoints(engine::EntryPoints<FlameJet> e) { e.add("Fire", &FlameJet::Fire); }

    static constexpr float kHarmlessTime = 1;  // seconds of flame before the damage volume comes on

    engine::Ref<DamageCreatureTrigger> damageCollider;  // its object is on only while the flame burns
    float flameTime = 4;                                // the whole firing
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::ParticleSystem> smoke;

    // Finds the object's audio source.
    void OnCreate() override;
    // Starts a firing; ignored while one runs.
    void Fire();

    bool flaming() const { return _flaming; }

private:
    engine::Routine FlameOn();

    bool _flaming = false;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
