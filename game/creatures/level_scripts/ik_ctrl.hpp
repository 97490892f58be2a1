#pragma once
// Holds an animated model's right hand on a transform while switched on.
#include "engine/anim/animator.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class IKCtrl : public engine::Component, public engine::AnimatorIKReceiver {
public:
    engine::Ref<engine::Animator> animator;  // its own, taken when first enabled
    bool ikActive = false;
    engine::Ref<engine::Transform> rightHandObj;

    void OnEnable() override;
    void OnAnimatorIK(int layerIndex) override;

private:
    bool _setUp = false;
};

}  // namespace game
