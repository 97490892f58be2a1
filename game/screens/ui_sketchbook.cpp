#include "game/screens/ui_sketchbook.hpp"

namespace game {

engine::Ref<UISketchbook> UISketchbook::instance;

void UISketchbook::OnCreate() { instance = this; }

void UISketchbook::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

}  // namespace game
