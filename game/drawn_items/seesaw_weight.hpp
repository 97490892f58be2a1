#pragma once
// What the rain-soaked lantern asks of the board it drops onto: to take its weight, and where the
// board is, to know when it lands on it. The seesaw implements it; the lantern holds the board as a
// component and asks it through this.
namespace engine {
class Collider;
}

namespace game {

class SeesawWeight {
public:
    static constexpr const char* kLanternTag = "Lantern";
    virtual void CollideWithLantern() = 0;
    // The board's collider; null when it has none.
    virtual engine::Collider* WeightCollider() const = 0;

protected:
    ~SeesawWeight() = default;
};

}  // namespace game
