#pragma once
// CrushUnderFoot: a prop that squashes when the player steps into it ("crush"), and breaks when the
// pit-rat boss runs into it ("destroy"); anything else passes through it unseen.
#include <functional>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// The bosses live above the props, so the boss side tells whether a collider is the pit-rat boss.
// Unset, nothing is the boss.
struct CrushUnderFootHooks {
    std::function<bool(engine::Collider&)> isPitRatBoss;
};

class CrushUnderFoot : public engine::Component {
public:
    static CrushUnderFootHooks hooks;

    engine::Ref<engine::Animator> animator;  // its own when not set

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
