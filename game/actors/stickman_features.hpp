#pragma once
// The anchor points of a picture body (hands, feet, eyes), read from marker objects laid on a
// reference picture in the content; the markers and the picture go once read.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class StickmanFeatures : public engine::Component {
public:
    engine::Vector3 leftHand{0.0f}, rightHand{0.0f}, leftFoot{0.0f}, rightFoot{0.0f}, leftEye{0.0f},
        rightEye{0.0f};
    engine::Ref<engine::SceneObject> reference, leftHandObject, rightHandObject, leftFootObject,
        rightFootObject, leftEyeObject, rightEyeObject;

    // When created: copies the markers' local positions, then destroys them and the reference.
    void OnCreate() override;
};

}  // namespace game
