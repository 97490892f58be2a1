#pragma once
// InkSpikeBolt: a jagged line of ink spikes running along the ground toward the player, one spike
// at a time; the player is hurt near the four newest. The path is always the same length, however
// near the player stands. The spikes are made once, before the first attack.
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class InkSpikeBolt : public engine::Component {
public:
    static constexpr float kStep = 2.5f;       // between spikes
    static constexpr int kHurtingSpikes = 4;   // the newest that hurt
    static constexpr float kHurtDistance = 1;  // from a hurting spike

    std::string inkSpike;  // template path of one spike with an animator
    bool attackTrigger = false;
    float damage = 1;

    static void DescribeFields(engine::Fields<InkSpikeBolt> f);
    static void RegisterEntryPoints(engine::EntryPoints<InkSpikeBolt> e);

    void OnStart() override;
    void OnFrame() override;
    // Shows the bolt and lays a new path from where it stands toward the player.
    void Attack();

    bool attacking() const { return _attacking; }
    int currentSpike() const { return _currentSpike; }
    const std::vector<engine::Ref<engine::Animator>>& spikes() const { return _spikes; }

private:
    void BuildSpikes();
    void RaiseNextSpike(float dt);
    void HurtNearNewest();
    void EndAttack();

    engine::Ref<engine::AudioSource> audio;
    std::vector<engine::Ref<engine::Animator>> _spikes;
    bool _built = false;
    bool _attacking = false;
    float _attackCounter = 0;
    float _attackTime = 2;
    float _spikeCounter = 0;
    int _spikeTotal = 16;
    float _spikeTime = 1.0f / 16;
    int _currentSpike = 0;
    float _height = 0;  // of the path, where the player's distance is measured
};

}  // namespace game
