/*
 * Runs one timed attack over a fixed set of spikes. Attack places them along a zigzag path and
 * resets the counters; OnFrame then advances the clock, shows the next spike when it is due, tests
 * the player against the newest ones and finally hides everything. _currentSpike links these
 * steps: it is both the number of spikes raised so far and the index of the next.
 */
#include "game/creatures/ink/ink_spike_bolt.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"

namespace game {

void InkSpikeBolt::DescribeFields(engine::Fields<InkSpikeBolt> f) {
    f.add("inkSpike", &InkSpikeBolt::inkSpike)
        .add("attackTrigger", &InkSpikeBolt::attackTrigger)
        .add("damage", &InkSpikeBolt::damage, 0.0f, 100000.0f);
}

void InkSpikeBolt::RegisterEntryPoints(engine::EntryPoints<InkSpikeBolt> e) {
    e.add("Attack", &InkSpikeBolt::Attack);
}

void InkSpikeBolt::OnStart() {
    audio = GetComponent<engine::AudioSource>();
    if (!_built) BuildSpikes();
    // An Attack before this start step has already shown the bolt; it stays.
    if (!_attacking) sceneObject().SetActive(false);
}

void InkSpikeBolt::BuildSpikes() {
    // Set first, so a template that fails is warned about once and not tried again by a later
    // Attack.
    _built = true;
    // (2 - 1) / 16 = 0.0625 s a spike, so the line is up after about 1 s and the last spikes stand
    // for the rest of the attack.
    _spikeTime = (_attackTime - 1) / static_cast<float>(_spikeTotal);
    for (int i = 0; i < _spikeTotal; ++i) {
        engine::SceneObject* spike = world().Instantiate(inkSpike, &transform());
        engine::Animator* animator = spike ? spike->GetInChildren<engine::Animator>(true) : nullptr;
        if (!animator) {
            engine::Log::Warning("InkSpikeBolt on " + sceneObject().name + ": spike template \"" + inkSpike +
                                 "\" gave no spike with an animator");
            if (spike) world().Destroy(spike);
            return;
        }
        _spikes.emplace_back(animator);
        spike->SetActive(false);
    }
}

void InkSpikeBolt::Attack() {
    // Fired before its start step ran, the bolt makes its spikes now instead of attacking with none.
    if (!_built) BuildSpikes();
    sceneObject().SetActive(true);
    _attackCounter = 0;
    _attacking = true;
    // With no spikes at all there is no path and no sound, but the attack still runs out its time
    // and EndAttack hides the bolt.
    if (_spikes.empty() || !_spikes[0]) return;
    _spikes[0]->transform().SetLocalPosition(engine::Vector3(0.0f));
    const engine::Vector3 origin = _spikes[0]->transform().position();
    _height = origin.y;
    engine::Vector3 toward = transform().forward();
    if (Player::instance) {
        const engine::Vector3 p = Player::instance->transform().position();
        toward = engine::Vector3(p.x, _height, p.z) - transform().position();
    }
    const engine::Vector3 d = engine::Normalized(toward);
    engine::Vector3 at = origin;
    for (size_t i = 0; i < _spikes.size(); ++i) {
        auto& random = world().random();
        const engine::Vector3 r(random.Range(0.0f, 1.0f), 0, random.Range(0.0f, 1.0f));
        // Each step is 2.5 long and leans to +r and -r in turn. With d = (1, 0, 0) and r = (0.5,
        // 0, 0.5), an even spike moves by (2.37, 0, 0.79) and an odd one by (1.77, 0, -1.77). A
        // missing spike still uses up its step, leaving a gap.
        at += engine::Normalized(i % 2 == 0 ? d + r : d - r) * kStep;
        if (_spikes[i]) _spikes[i]->transform().SetPosition(at);
    }
    _currentSpike = 0;
    _spikeCounter = 0;
    if (audio) {
        audio->Stop();
        audio->PlayScheduled(0.01);  // long past on the audio clock: it sounds at once
    }
}

void InkSpikeBolt::OnFrame() {
    if (attackTrigger) {
        attackTrigger = false;
        Attack();
    }
    if (!_attacking) return;
    const float dt = time().deltaTime();
    _attackCounter += dt;
    RaiseNextSpike(dt);
    HurtNearNewest();
    if (_attackCounter > _attackTime) EndAttack();
}

void InkSpikeBolt::RaiseNextSpike(float dt) {
    if (_currentSpike >= static_cast<int>(_spikes.size())) return;
    _spikeCounter += dt;
    if (_spikeCounter <= _spikeTime) return;
    if (auto& spike = _spikes[static_cast<size_t>(_currentSpike)]) {
        spike->sceneObject().SetActive(true);
        spike->Play("Default", 0, 0);
    }
    // The remainder is dropped and at most one spike rises per frame: at 60 frames a second each
    // takes 4 frames, about 0.067 s.
    _spikeCounter = 0;
    ++_currentSpike;
}

void InkSpikeBolt::HurtNearNewest() {
    Player* player = Player::instance.get();
    // The empty check also keeps last from being -1, which would give std::clamp a lower bound
    // above its upper one.
    if (!player || _spikes.empty()) return;
    const engine::Vector3 p = player->transform().position();
    const engine::Vector3 ground(p.x, _height, p.z);
    const int last = static_cast<int>(_spikes.size()) - 1;
    // With 10 raised, spikes 6 to 9 hurt; with 2, spikes 0 and 1; with none, the loop does not
    // run. Once all 16 are up, 12 to 15 go on hurting until the end.
    for (int i = std::clamp(_currentSpike - kHurtingSpikes, 0, last); i < _currentSpike; ++i) {
        auto& spike = _spikes[static_cast<size_t>(i)];
        if (spike && engine::Distance(ground, spike->transform().position()) < kHurtDistance)
            player->Hurt(damage, DamageSource::Ink);
    }
}

void InkSpikeBolt::EndAttack() {
    _attacking = false;
    for (auto& s : _spikes)
        if (s) s->sceneObject().SetActive(false);
    sceneObject().SetActive(false);
}

}  // namespace game
