#pragma once
// SketchbookCutscene: the room's short scene after the sketchbook is picked up. When the pick-up
// asks for it (bus channel "cutscene", text "SketchbookCutscene") it waits a moment and opens the
// book on the in-level screen, where the player draws what the book holds.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/time/routine.hpp"

namespace game {
class Message;
}

namespace content {

class SketchbookCutscene : public engine::Component {
public:
    static constexpr const char* kName = "SketchbookCutscene";

    float delay = 0.5f;  // seconds of game time before the book opens

    void OnStart() override;
    void OnDestroy() override;
    void OnCutsceneMessage(const game::Message& message);

    static void DescribeFields(engine::Fields<SketchbookCutscene> f) {
        f.add("delay", &SketchbookCutscene::delay);
    }

private:
    engine::Routine OpenBook();
    bool _subscribed = false;
};

}  // namespace content
