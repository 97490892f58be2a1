/*
 * Switches the map panel on and off, stopping time before it appears and handing back to the game
 * screen after it is gone.
 */
#include "game/screens/minimap.hpp"

#include "engine/object/scene_object.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void Minimap::Show() {
    if (GameScreen::instance) GameScreen::instance->SetTimeScale(0);
    sceneObject().SetActive(true);
}

void Minimap::Hide() {
    sceneObject().SetActive(false);
    if (GameScreen::instance) GameScreen::instance->ShowGameUI();
}

}  // namespace game
