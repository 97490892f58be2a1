#pragma once
// InteractButtonBox: a powered button. A press plays its press animation and never wears it down;
// without power it only plays the no-power sound.
#include <string>

#include "engine/object/event_list.hpp"
#include "game/world/machines/powered_interactable.hpp"

namespace engine {
class Animator;
}

namespace game {

class InteractButtonBox : public PoweredInteractable {
public:
    std::string pressState = "Press";  // the animator trigger of a press

    void OnCreate() override;
    void OnInteraction() override;
    // Calls the first bound call of `event` on its target component, when that component offers the
    // entry point; anything else is logged and skipped.
    void FireMethod(const engine::EventList& event);

    static void DescribeFields(engine::Fields<InteractButtonBox> f);

private:
    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
