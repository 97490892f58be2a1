#pragma once
// UIConfirmDeleteDropDown: the sketchbook's question before a saved drawing is deleted. It slides in
// showing the drawing and its name, and leaves time alone (the sketchbook under it has stopped it).
// A hide asked for while one is under way changes nothing.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"

namespace engine {
class UILabel;
}  // namespace engine

namespace game {

struct DrawingData;
class UIDrawing;

class UIConfirmDeleteDropDown : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIConfirmDeleteDropDown> f);
    // --- content --------------------------------------------------------------------------------
    engine::Ref<UIDrawing> drawing;  // the preview of the drawing asked about

    // --- run time -------------------------------------------------------------------------------
    bool visible = false;  // from Show until a hide begins

    void OnCreate() override;
    void OnStart() override;

    void Show(const DrawingData& drawingData);
    void Hide();
    void TweenFinished();

    bool hiding() const { return _panel.hiding(); }
    float factor() const { return _panel.factor(); }

    static void RegisterEntryPoints(engine::EntryPoints<UIConfirmDeleteDropDown> e) {
        e.add("Hide", &UIConfirmDeleteDropDown::Hide);
        e.add("TweenFinished", &UIConfirmDeleteDropDown::TweenFinished);
    }

private:
    SlidingPanel _panel;
    engine::Ref<engine::UILabel> _label;  // the question, the first label among the children
};

}  // namespace game
