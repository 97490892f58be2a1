#pragma once
// BatteryChest: opens ("Open") and, half a second later, throws its battery out in an arc 5 units
// back along its local z over another half second.
#include <memory>

#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace game {

class BatteryChest : public InteractableObject {
public:
    static constexpr float kAppearDelay = 0.5f;
    static constexpr float kThrowTime = 0.5f;
    static constexpr float kThrowDistance = 5;
    static constexpr float kThrowHeight = 3.5f;

    engine::Ref<engine::Transform> battery;  // content: inactive until thrown
    std::shared_ptr<const engine::AudioClip> batteryAppearSound;

    void OnCreate() override;
    void OnInteraction() override;
    bool animsActive() const { return _animsActive; }

    static void DescribeFields(engine::Fields<BatteryChest> f);

private:
    engine::Routine ThrowBattery();

    bool _animsActive = false;
    engine::Ref<engine::BoxCollider> _interactableBounds;
};

}  // namespace game
