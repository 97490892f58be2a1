/*
 * Fills one slot view with a saved drawing or leaves it blank, and passes a tap on to the open
 * sketchbook. The book calls LoadDrawingData or ClearDrawing whenever the slot's content changes,
 * and either call also renews the lock that Clicked obeys. A view without a preview or labels
 * still works, since each reference is checked before use.
 */
#include "game/screens/sketchbook/ui_sketch_book_entry.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/records/drawing_data.hpp"
#include "game/screens/ui_sketchbook.hpp"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::UILabel>& label, bool on) {
    if (label) label->sceneObject().SetActive(on);
}
}  // namespace

void UISketchBookEntry::OnCreate() {
    _uiDrawing = GetComponentInChildren<UIDrawing>(true);
    if (_uiDrawing) _uiDrawing->sceneObject().SetActive(false);
}

void UISketchBookEntry::LoadDrawingData(const DrawingData& data, bool locked) {
    _locked = locked;
    SetShown(newLabel, false);
    SetShown(drawingName, true);
    // The name is the player's own text: shown as written, never read as markup.
    if (drawingName) drawingName->text = engine::UILabel::EscapeMarkup(data.name.value_or(""));
    if (!_uiDrawing) return;
    _uiDrawing->sceneObject().SetActive(true);
    _uiDrawing->LoadDrawing(data, false);
}

void UISketchBookEntry::ClearDrawing(bool locked) {
    _locked = locked;
    // The prompt appears only where a tap can lead to drawing, so a locked empty slot shows
    // neither prompt nor name.
    SetShown(newLabel, !locked);
    SetShown(drawingName, false);
    // The preview is emptied, not switched off, so the next load has no old lines under it.
    if (_uiDrawing) _uiDrawing->lines.clear();
}

void UISketchBookEntry::Clicked() {
    if (_locked) return;
    if (UISketchbook::instance) UISketchbook::instance->TrySelectEntry(index);
}

void UISketchBookEntry::DescribeFields(engine::Fields<UISketchBookEntry> f) {
    f.add("selected", &UISketchBookEntry::selected)
        .add("drawingName", &UISketchBookEntry::drawingName)
        .add("newLabel", &UISketchBookEntry::newLabel);
}

}  // namespace game
