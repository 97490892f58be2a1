#pragma once
// Cockroach: a small creature that wanders about, scurries away fast while it sees the player, dies
// under his feet, and dies in a puff of ink when it runs into an ink puddle.
#include <memory>

#include "engine/object/ref.hpp"
#include "game/creatures/creature_moving.hpp"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class Cockroach : public CreatureMoving {
public:
    static void DescribeFields(engine::Fields<Cockroach> f);

    std::shared_ptr<const engine::AudioClip> inkSound;    // once, when ink kills it
    std::shared_ptr<const engine::AudioClip> alertSound;  // once, when it first sees the player

    static constexpr float kFleeBoost = 6;  // added to its speed while it sees the player
    static constexpr float kInkPuffTime = 0.35f;

    // Always frightened; its ink particles wait stopped.
    void OnStart() override;
    // Ends the ink puff, then the creature's frame.
    void OnFrame() override;
    // The alert, a burst of speed, then flight.
    void PlayerJustSighted() override;
    // Back to its own speed.
    void PlayerJustOutOfSight() override;
    // Ink kills it in a puff, and it always goes afterwards.
    void OnInk() override;
    // The player's touch kills it; anything else only ends a wander.
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool justInked() const { return _justInked; }

protected:
    engine::Ref<engine::ParticleSystem> _inkHurtParticles;
    float _inkCounter = 0;
    bool _justInked = false;
};

}  // namespace game
