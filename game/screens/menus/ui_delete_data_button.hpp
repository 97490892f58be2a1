#pragma once
// UIDeleteDataButton: deletes every stored player preference (progress, drawings and settings). It
// asks first, in the device's dialog, saying what goes; only a yes deletes.
#include "engine/object/component.hpp"

namespace game {

class UIDeleteDataButton : public engine::Component {
public:
    // Asks; a yes deletes.
    void Delete();
    // Deletes at once: the answer to the question.
    void DeleteConfirmed();

    static void RegisterEntryPoints(engine::EntryPoints<UIDeleteDataButton> e) {
        e.add("Delete", &UIDeleteDataButton::Delete);
    }
};

}  // namespace game
