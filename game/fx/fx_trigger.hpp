#pragma once
// An effect placed in a level: its object starts switched off, and each time the content switches it
// on the effect shows at the trigger's place. ShowWithMessage asks for the same effect on the bus.
#include "engine/object/component.hpp"
#include "game/fx/fx_type.hpp"

namespace game {

class FXTrigger : public engine::Component {
public:
    FXType fxType = FXType::Alert;
    float scale = 1.0f;
    bool flipped = false;

    void OnCreate() override;
    void OnEnable() override;

    // At its own world position with its scale and facing, no parent; nothing without a manager.
    void Show();
    // Publishes the "showfx" text of the same request, with the trigger as sender.
    void ShowWithMessage();

    static void RegisterEntryPoints(engine::EntryPoints<FXTrigger> e) {
        e.add("Show", &FXTrigger::Show);
        e.add("ShowWithMessage", &FXTrigger::ShowWithMessage);
    }

private:
    bool _checkedManager = false;
};

}  // namespace game
