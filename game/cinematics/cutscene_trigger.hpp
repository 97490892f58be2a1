#pragma once
// CutsceneTrigger: a trigger volume that starts its cutscene when the player walks in (not while the
// death menu shows), and by default switches itself off once it has fired.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class Cutscene;

class CutsceneTrigger : public engine::Component {
public:
    engine::Ref<Cutscene> cutscene;
    bool shown = false;
    bool disableOnShown = true;

    // The player entering starts the cutscene (or queues it behind the one that plays).
    void OnTriggerEnter(engine::Collider& other) override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<CutsceneTrigger> f);
};

}  // namespace game
