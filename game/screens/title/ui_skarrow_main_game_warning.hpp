#pragma once
// UISkarrowMainGameWarning: warns before a new expansion game while the main story is unfinished.
// Its continue slides it out and opens the new-game menu for the expansion; the back key only closes it.
#include "game/screens/title/ui_title_screen_drop_down.hpp"

namespace game {

class UISkarrowMainGameWarning : public UITitleScreenDropDown {
public:
    void TweenFinished() override;
    void Continue();

    static void RegisterEntryPoints(engine::EntryPoints<UISkarrowMainGameWarning> e) {
        e.add("Show", &UISkarrowMainGameWarning::Show);
        e.add("Hide", &UISkarrowMainGameWarning::Hide);
        e.add("TweenFinished", &UISkarrowMainGameWarning::TweenFinished);
        e.add("Continue", &UISkarrowMainGameWarning::Continue);
    }

private:
    bool _showNewGameOnHide = false;
};

}  // namespace game
