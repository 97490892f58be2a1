#include "game/screens/title/ui_skarrow_main_game_warning.hpp"

#include "engine/object/scene_object.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/title_screen_manager.hpp"

namespace game {

void UISkarrowMainGameWarning::Continue() {
    _showNewGameOnHide = true;
    Hide();
}

// Going on to the new-game menu, the cover stays and the menu counts as open throughout.
void UISkarrowMainGameWarning::TweenFinished() {
    auto* title = TitleScreenManager::instance.get();
    if (!title || !_panel.hiding() || !_showNewGameOnHide) {
        UITitleScreenDropDown::TweenFinished();
        return;
    }
    _showNewGameOnHide = false;
    _panel.Finished();
    if (NewGameMenu* menu = title->newGameMenu()) menu->Show(true);
}

}  // namespace game
