#pragma once
// UIShareDropDown: the sketchbook's share menu. Its buttons call the sketchbook's two share actions,
// bound in the content; it slides and stops time as every drop-down does.
#include "game/screens/drop_downs/ui_drop_down.hpp"

namespace game {

class UIShareDropDown : public UIDropDown {};

}  // namespace game
