/*
 * Asks through AskYesNo and wipes the stored preferences from its yes callback.
 */
#include "game/screens/menus/ui_delete_data_button.hpp"

#include "engine/object/log.hpp"
#include "engine/platform/player_prefs.hpp"
#include "game/core/yes_no_question.hpp"

namespace game {

void UIDeleteDataButton::Delete() {
    engine::Ref<UIDeleteDataButton> self(this);
    // The answer may come after this button is gone, so the callback holds a Ref and tests it
    // before use.
    AskYesNo(world(), "DeleteDataQuestion", "DeleteDataWarning", [self] {
        if (self) self->DeleteConfirmed();
    });
}

void UIDeleteDataButton::DeleteConfirmed() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Log::Info("Deleted every stored preference");
}

}  // namespace game
