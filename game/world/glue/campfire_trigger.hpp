#pragma once
// CampfireTrigger: a campfire that rain puts out, once: its animator hears "Rain" and the trigger goes.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class CampfireTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<CampfireTrigger> f);

    engine::Ref<engine::Animator> animator;
    bool isDoused = false;

    void DouseCampfire();

    static void RegisterEntryPoints(engine::EntryPoints<CampfireTrigger> e) {
        e.add("DouseCampfire", &CampfireTrigger::DouseCampfire);
    }
};

}  // namespace game
