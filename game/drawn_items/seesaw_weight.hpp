#pragma once
// What the rain-soaked lantern asks of the board it drops onto: to take its weight. The seesaw
// implements it; the lantern holds the board as a component and asks it through this.
namespace game {

class SeesawWeight {
public:
    static constexpr const char* kLanternTag = "Lantern";
    virtual void CollideWithLantern() = 0;

protected:
    ~SeesawWeight() = default;
};

}  // namespace game
