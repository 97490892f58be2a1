#pragma once
// DrawingScreen: what the drawing side asks of the screen it is shown on. The in-level game screen
// derives from it and offers itself to the world while it exists, so the drawing never names the
// screens above it. Each hook does nothing here.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class UIDrawControls;

class DrawingScreen : public engine::Component {
public:
    // The Done/Undo bar on this screen; found among the screen's children when left unset.
    engine::Ref<UIDrawControls> drawControls;
    bool gameUIVisible = false;

    virtual void ShowCanvasDrawUI(DrawingType /*type*/, bool /*backAvailable*/) {}
    virtual void ShowDrawUI(DrawingType /*type*/) {}
    virtual void HideDrawUI() {}
    virtual void ShowGameUI() {}
    virtual void StartHidden() {}
    virtual void ShowSketchbookAtTab(DrawingType /*tab*/, int /*page*/) {}
    // The tab the sketchbook opens at next, without showing it.
    virtual void ChooseSketchbookTab(DrawingType /*tab*/) {}
};

}  // namespace game
