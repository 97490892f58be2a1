/*
 * Gathers the spikes once, in OnCreate, into a flat list ordered ring by ring; an attack then
 * switches them on in three groups by its clock. RingStart gives the first index of a group, for
 * the layout and the launches alike. EndAttack switches off the ring's own object too, while
 * Attack leaves that object's state alone, so the caller has to have it active.
 */
#include "game/creatures/ink/ink_spike_ring.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"

namespace game {

void InkSpikeRing::DescribeFields(engine::Fields<InkSpikeRing> f) {
    f.add("inkSpike", &InkSpikeRing::inkSpike);
}

void InkSpikeRing::RegisterEntryPoints(engine::EntryPoints<InkSpikeRing> e) {
    e.add("Attack", &InkSpikeRing::Attack);
}

void InkSpikeRing::OnCreate() {
    audio = GetComponent<engine::AudioSource>();
    // 8 + 12 + 16 = 36, summed before BuildSpikes because that relies on it.
    _ringTotal = kRingSpikes[0] + kRingSpikes[1] + kRingSpikes[2];
    BuildSpikes();
    _ringTime = _attackTime - 1;
    _sphereCollider = GetComponent<engine::SphereCollider>();
}

void InkSpikeRing::BuildSpikes() {
    // Starts at 1 because the spike being copied counts as well: 35 copies and the original make
    // 36.
    if (inkSpike)
        for (int i = 1; i < _ringTotal; ++i) world().Instantiate(*inkSpike, &transform());
    _spikes.clear();
    for (engine::Animator* a : GetComponentsInChildren<engine::Animator>(true)) _spikes.emplace_back(a);
    // A ring short of spikes still bursts with those it has, so a content slip shows as gaps.
    if (static_cast<int>(_spikes.size()) != _ringTotal)
        engine::Log::Warning("InkSpikeRing on " + sceneObject().name + " has " +
                             std::to_string(_spikes.size()) + " spikes instead of " +
                             std::to_string(_ringTotal));
    for (int ring = 0; ring < 3; ++ring) {
        const int n = kRingSpikes[ring];
        for (int k = 0; k < n; ++k) {
            const size_t i = static_cast<size_t>(RingStart(ring) + k);
            if (i >= _spikes.size() || !_spikes[i]) continue;
            // Even spacing from +z onward: in the inner ring k = 0 lies at (0, 0, 3.5) and k = 2,
            // a quarter turn on, at (3.5, 0, 0).
            const float theta = static_cast<float>(k) / static_cast<float>(n) * 2 * 3.14159265358979f;
            engine::Transform& t = _spikes[i]->transform();
            t.SetLocalPosition(engine::Vector3(std::sin(theta), 0, std::cos(theta)) * kRingRadius[ring]);
            t.sceneObject().SetActive(false);
        }
    }
}

// Gives 0, 8 and 20 for the three rings.
int InkSpikeRing::RingStart(int ring) const {
    int start = 0;
    for (int r = 0; r < ring; ++r) start += kRingSpikes[r];
    return start;
}

void InkSpikeRing::Attack() {
    _attackCounter = 0;
    _attacking = true;
    if (_sphereCollider) _sphereCollider->SetRadius(0);
    _ringsLaunched = 0;
    LaunchRing(0);
    if (audio) {
        audio->Stop();
        audio->PlayScheduled(0.01);  // long past on the audio clock: it sounds at once
    }
}

void InkSpikeRing::LaunchRing(int ring) {
    engine::Transform* last = nullptr;
    for (int k = 0; k < kRingSpikes[ring]; ++k) {
        const size_t i = static_cast<size_t>(RingStart(ring) + k);
        if (i >= _spikes.size() || !_spikes[i]) continue;
        _spikes[i]->sceneObject().SetActive(true);
        _spikes[i]->Play("Default", 0, 0);
        last = &_spikes[i]->transform();
    }
    // The spikes of a ring are laid out at one radius, so the last one found stands for them all;
    // a ring without spikes leaves the collider as it was.
    if (last && _sphereCollider)
        _sphereCollider->SetRadius(engine::Distance(last->position(), transform().position()));
    _ringsLaunched = ring + 1;
}

void InkSpikeRing::OnFrame() {
    if (!_attacking) return;
    _attackCounter += time().deltaTime();
    // Launches at most one ring per frame, in order: if a slow first frame takes the counter to
    // 0.6, the middle ring goes up now and the outer one on the next frame. LaunchRing(2) leaves
    // _ringsLaunched at 3, which rules out both cases.
    if (_attackCounter > _ringTime / 2 && _ringsLaunched < 2)
        LaunchRing(1);
    else if (_attackCounter > _ringTime && _ringsLaunched <= 2)
        LaunchRing(2);
    if (_attackCounter > _attackTime) EndAttack();
}

void InkSpikeRing::EndAttack() {
    _attacking = false;
    for (auto& s : _spikes)
        if (s) s->sceneObject().SetActive(false);
    sceneObject().SetActive(false);
}

}  // namespace game
