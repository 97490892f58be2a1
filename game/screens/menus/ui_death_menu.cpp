#include "game/screens/menus/ui_death_menu.hpp"

#include "engine/object/scene_object.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIDeathMenu::OnCreate() {
    if (GameScreen::instance) GameScreen::instance->deathMenu = this;
}

void UIDeathMenu::Show() {
    visible = true;
    sceneObject().SetActive(true);
}

void UIDeathMenu::Hide() {
    visible = false;
    sceneObject().SetActive(false);
}

}  // namespace game
