#pragma once
// UIPauseMenu: the menu that pauses the level. Shown, it stops time over a dimmed level; hidden with
// return to play, it hands the level back through the in-level screen.
#include "engine/object/component.hpp"

namespace game {

class UIPauseMenu : public engine::Component {
public:
    bool visible = false;

    void Show();
    void Hide(bool returnToPlay);
    // The menu's button: hides it and returns to play.
    void Resume() { Hide(true); }

    static void RegisterEntryPoints(engine::EntryPoints<UIPauseMenu> e) {
        e.add("Show", &UIPauseMenu::Show);
        e.add("Hide", &UIPauseMenu::Hide);
        e.add("Resume", &UIPauseMenu::Resume);
    }
};

}  // namespace game
