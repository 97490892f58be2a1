#pragma once
// WallSpikeFalling: a spike that falls out of a wall when it first appears, and sets off a launcher
// it lands on (a plain hit with no tool, colour or figure behind it).
#include "engine/object/component.hpp"

namespace game {

class WallSpikeFalling : public engine::Component {
public:
    static inline const engine::Vector3 kFallVelocity{1, -2, -2};
    static constexpr const char* kLauncherTag = "Launcher";

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
