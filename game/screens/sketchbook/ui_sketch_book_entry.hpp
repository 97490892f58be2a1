#pragma once
// UISketchBookEntry: one slot view of the sketchbook page: the drawing's preview and name, or the
// prompt to draw one on an empty slot, and the selection frame. The book renumbers it for every page.
// A slot of a tab whose pencil is not found yet is shown but ignores taps.
#include <cstdint>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

struct DrawingData;
class UIDrawing;

class UISketchBookEntry : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISketchBookEntry> f);
    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UISprite> selected;  // the selection frame
    engine::Ref<engine::UILabel> drawingName;
    engine::Ref<engine::UILabel> newLabel;  // the prompt on an empty slot that can be drawn into

    // --- run time -------------------------------------------------------------------------------
    int16_t index = 0;  // the slot shown

    void OnCreate() override;

    void LoadDrawingData(const DrawingData& data, bool locked);
    void ClearDrawing(bool locked);
    // A tap: the book selects this slot, unless it is locked.
    void Clicked();

    bool locked() const { return _locked; }
    UIDrawing* preview() const { return _uiDrawing.get(); }

    static void RegisterEntryPoints(engine::EntryPoints<UISketchBookEntry> e) {
        e.add("Clicked", &UISketchBookEntry::Clicked);
    }

private:
    engine::Ref<UIDrawing> _uiDrawing;
    bool _locked = false;
};

}  // namespace game
