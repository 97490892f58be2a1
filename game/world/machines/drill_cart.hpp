#pragma once
// DrillCart: the miners' cart on the tracks. `stuck` holds it where a rock blocks the way; whatever
// clears the way clears the flag.
#include "engine/object/component.hpp"

namespace game {

class DrillCart : public engine::Component {
public:
    bool stuck = false;
};

}  // namespace game
