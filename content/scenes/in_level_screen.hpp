#pragma once
// The in-level screen's own controls, as every playable level shows them: the pause, sketchbook and
// puzzle buttons in the top right corner, drawn in ink on paper panels, the round tool buttons in the
// bottom right one, the dimmer behind menus, the busy spinner, the white flash, the black between
// rooms, the puzzle board, the pause and settings menus and the quality manager they set. The screen
// component is given them once it is added.
#include "engine/math/vector.hpp"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {
class GameScreen;
}

namespace content {

struct InLevelScreenParts {
    engine::SceneObject* dimmer = nullptr;
    engine::SceneObject* spinner = nullptr;
    engine::SceneObject* sketchbookButton = nullptr;
    engine::SceneObject* pauseButton = nullptr;   // slides on its position tween
    engine::SceneObject* skipButton = nullptr;    // the cutscene skip, hidden until the screen shows it
    engine::SceneObject* puzzleButton = nullptr;  // opens the puzzle board; shown with the display
    engine::SceneObject* puzzleClose = nullptr;   // the board's way back to play
};

InLevelScreenParts AddInLevelScreen(engine::SceneObject& uiRoot);
// The settings menu the pause menu and the title screen share, hidden, sliding down from above.
engine::SceneObject& AddSettingsMenu(engine::SceneObject& uiRoot);
// The settings menu's way back, at `at` on it: `method` of `target` leaves the menu (in a level the
// menu's own hide, back to the pause menu; on the title screen the screen's, back to its buttons).
engine::SceneObject& AddSettingsBack(engine::SceneObject& menu, engine::Component& target, const char* method,
                                     engine::Vector2 at);
// Hands the parts to the screen and binds the buttons to it.
void ConnectInLevelScreen(const InLevelScreenParts& parts, game::GameScreen& screen);

}  // namespace content
