#pragma once
// InteractTargetBounds: what a tap ray meets of a tappable world object. The world's bounds derive
// from it, so the player finds the object a tap addresses without knowing the world's kinds.
#include "engine/object/component.hpp"

namespace game {

class InteractTarget;

class InteractTargetBounds : public engine::Component {
public:
    // The object the tap addresses; null when none is set.
    virtual InteractTarget* target() const = 0;
};

}  // namespace game
