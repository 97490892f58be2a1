#pragma once
// Keeps an object at the world rotation it had when it started, whatever its parents do.
#include "engine/math/quaternion.hpp"
#include "engine/object/component.hpp"

namespace game {

class FreezeRotation : public engine::Component {
public:
    engine::Quaternion rotation{1, 0, 0, 0};  // taken at start

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
