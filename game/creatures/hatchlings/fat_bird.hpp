#pragma once
// FatBird: the heavy bird hatched in a nest by the seesaw. It sits 2 s, leaps on an arc onto the
// seesaw's bird target (read every frame, so a target that moves is still met), frees its nest and
// rolls away until it is down on the ground. The seesaw feels its weight by the "FatBird" tag.
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"
#include "game/world/fat_bird_target.hpp"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class FatBird : public Hatchable, public FatBirdTarget {
public:
    static constexpr float kRestHeight = 1.8f;  // it stops rolling at or below this height
    static constexpr float kRollSpeed = 10;

    engine::Ref<engine::Transform> target;  // where it leaps; the seesaw sets it

    static void DescribeFields(engine::Fields<FatBird> f);

    void OnStart() override;
    void OnFrame() override;
    void SetTarget(engine::Transform* t) override { target = t; }

    bool leaping() const { return _leap; }
    bool rolling() const { return _roll; }

private:
    engine::Ref<engine::Animator> _anim;
    float _hatchCounter = 0;
    float _hatchTime = 2;
    bool _leap = false;
    engine::Vector3 _leapStart{};
    float _leapCounter = 0;
    float _leapTime = 1.5f;
    float _leapHieght = 10;
    bool _roll = false;
    engine::Vector3 _rollAway = engine::Normalized(engine::Vector3(1, 0, -2));

    void Leap();
    void Roll();
};

}  // namespace game
