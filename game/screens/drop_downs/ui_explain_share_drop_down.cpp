/*
 * Replaces the return to play with the sketchbook, at the drawing's page: slot 17 gives 17 / 8,
 * page 2.
 */
#include "game/screens/drop_downs/ui_explain_share_drop_down.hpp"

#include "engine/object/scene_object.hpp"
#include "game/screens/game_screen.hpp"

namespace game {

void UIExplainShareDropDown::TweenFinished() {
    if (!_panel.Finished()) return;
    if (GameScreen::instance)
        GameScreen::instance->ShowSketchbookAtTab(drawingType, drawingIndex / kEntriesPerPage);
}

}  // namespace game
