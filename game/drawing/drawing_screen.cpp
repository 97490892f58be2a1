/*
 * Gives the shared reference to the current screen its single definition.
 */
#include "game/drawing/drawing_screen.hpp"

namespace game {

engine::Ref<DrawingScreen> DrawingScreen::instance;

}  // namespace game
