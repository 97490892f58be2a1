#pragma once
// Keeps the animators of an object outside the game camera's view switched off: they are enabled
// when its collider's bounds come into view and disabled when they leave it.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class AnimatorCameraCull : public engine::Component {
public:
    bool InFrustum = true;  // the state last acted on; starts as "in view"

    // When first enabled: the object's collider and every active animator on it or under it.
    void OnEnable() override;
    // Switches the animators when the collider crosses the edge of the view.
    void OnFrame() override;

private:
    void SetAnimatorsEnabled(bool enabled);

    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::Ref<engine::Collider> _collider;
    bool _setUp = false;
};

}  // namespace game
