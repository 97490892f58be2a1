#pragma once
// What the final elevator asks of the level script at the mine's bottom: whether the boss fled. The
// script offers itself to the world while it lives; without one the elevator takes it that nothing
// holds it back.
namespace game {

class LevelThreeBottom {
public:
    virtual bool bossFled() const = 0;

protected:
    ~LevelThreeBottom() = default;
};

}  // namespace game
