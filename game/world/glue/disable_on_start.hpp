#pragma once
// DisableOnStart: switches its object off as soon as it first appears (content built on, shown later).
#include "engine/object/component.hpp"

namespace game {

class DisableOnStart : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
