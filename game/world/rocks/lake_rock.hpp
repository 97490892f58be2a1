#pragma once
// LakeRock: the rock that dams the pond; broken, it asks the level to drain the pond.
#include "game/world/rocks/choppable_rock.hpp"

namespace game {

class LakeRock : public ChoppableRock {
public:
    void OnDeath() override;
};

}  // namespace game
