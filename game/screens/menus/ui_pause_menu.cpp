#include "game/screens/menus/ui_pause_menu.hpp"

#include "engine/object/scene_object.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIPauseMenu::Show() {
    visible = true;
    if (auto* screen = GameScreen::instance.get()) {
        screen->SetTimeScale(0);
        screen->HideGameUI();
        screen->SetDimmer(true);
    }
    sceneObject().SetActive(true);
}

void UIPauseMenu::Hide(bool returnToPlay) {
    visible = false;
    sceneObject().SetActive(false);
    if (returnToPlay && GameScreen::instance) GameScreen::instance->ShowGameUI();
}

}  // namespace game
