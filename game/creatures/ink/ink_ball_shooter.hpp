#pragma once
// InkBallShooter: shoots an ink ball at the player every few seconds, reusing the first ball of its
// pool that has gone back (switched itself off) and making a new one only when all are in flight.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class InkBall;

class InkBallShooter : public engine::Component {
public:
    std::string inkBallPrefab;  // template path of a new ball

    static void DescribeFields(engine::Fields<InkBallShooter> f);
    static void RegisterEntryPoints(engine::EntryPoints<InkBallShooter> e);

    void OnCreate() override;
    void OnFrame() override;

    void ShootInkBall();
    // The period and the time to the next shot.
    void SetDelay(float delay);
    void Toggle() { SetEnabled(!enabled()); }
    void Disable() { SetEnabled(false); }

    float shootCounter() const { return _shootCounter; }
    const std::vector<engine::Ref<InkBall>>& pool() const { return _inkBalls; }

private:
    InkBall* FreeBall();

    engine::Ref<engine::AudioSource> audio;
    std::vector<engine::Ref<InkBall>> _inkBalls;
    float _shootTime = 8;
    float _shootCounter = 8;
};

}  // namespace game
