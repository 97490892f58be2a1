#pragma once
// InkSpikeRing: three rings of ink spikes bursting out of the ground around a point, inner first,
// the sphere collider growing with them; it all sinks away when the attack ends. The spikes are
// copies of one spike placed under the ring. What hurts inside the sphere is the content's.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace game {

class InkSpikeRing : public engine::Component {
public:
    static constexpr int kRingSpikes[3] = {8, 12, 16};
    static constexpr float kRingRadius[3] = {3.5f, 6, 8.5f};

    engine::Ref<engine::SceneObject> inkSpike;  // the spike copied to make the others

    static void DescribeFields(engine::Fields<InkSpikeRing> f);
    static void RegisterEntryPoints(engine::EntryPoints<InkSpikeRing> e);

    // Copies the spike and lays out the rings.
    void OnCreate() override;
    void OnFrame() override;
    // The inner ring at once, the middle one after 0.25 s, the outer one after 0.5 s, gone at 1.5 s.
    void Attack();

    bool attacking() const { return _attacking; }
    int ringsLaunched() const { return _ringsLaunched; }
    const std::vector<engine::Ref<engine::Animator>>& spikes() const { return _spikes; }

private:
    void BuildSpikes();
    void LaunchRing(int ring);
    void EndAttack();
    int RingStart(int ring) const;

    engine::Ref<engine::AudioSource> audio;
    std::vector<engine::Ref<engine::Animator>> _spikes;
    bool _attacking = false;
    float _attackCounter = 0;
    float _attackTime = 1.5f;
    engine::Ref<engine::SphereCollider> _sphereCollider;
    int _ringsLaunched = 0;
    int _ringTotal = 0;
    float _ringTime = 0.5f;
};

}  // namespace game
