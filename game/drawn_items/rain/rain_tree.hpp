#pragma once
// RainTree: what a rain drawing asks of a tree it falls on. The trees live above the drawn items, so
// this side declares the one call and the flag the rain reads to skip a tree already rained on.
#include "engine/object/component.hpp"

namespace game {

class RainTree : public engine::Component {
public:
    bool hasBeenRained = false;  // the rain passes a tree it already reached

    // Rain has reached the tree.
    virtual void OnRain() = 0;
};

}  // namespace game
