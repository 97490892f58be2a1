#pragma once
// HangingCage: a captive holder on a rope that the stickman cuts. A moment after the cut the decoy
// captive gives way to the real one.
#include <string>

#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class HangingCage : public InteractableObject {
public:
    static constexpr float kSwapDelay = 1.5f;

    std::string defaultState = "Default";
    engine::Ref<engine::Collider> clickBounds;
    engine::Ref<engine::Transform> fakeCaptive, trueCaptive;  // optional

    void Setup() override;
    void OnInteraction() override;

    static void RegisterEntryPoints(engine::EntryPoints<HangingCage> e) {
        InteractableObject::RegisterEntryPoints(e);
    }
    static void DescribeFields(engine::Fields<HangingCage> f);

private:
    engine::Routine SwapCaptives();

    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
