#include "game/screens/ui_sketchbook.hpp"

namespace game {

engine::Ref<UISketchbook> UISketchbook::instance;

void UISketchbook::OnCreate() { instance = this; }

void UISketchbook::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UISketchbook::Show(DrawingType tab, int openToPage) {
    currentTab = tab;
    Show(openToPage);
}

void UISketchbook::Show(int /*openToPage*/) { _visible = true; }

void UISketchbook::ShowTutorial() { _visible = true; }

void UISketchbook::Hide(bool /*skipSound*/) { _visible = false; }

bool UISketchbook::hidden() const { return !_visible; }

}  // namespace game
