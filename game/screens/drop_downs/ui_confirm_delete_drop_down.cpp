/*
 * Asks for confirmation before a drawing is deleted, handing the slide itself to a SlidingPanel.
 * OnCreate wires the panel to this object and its tween, Show fills in the preview and question
 * before sliding in, and the tween's end reaches the panel through TweenFinished.
 */
#include "game/screens/drop_downs/ui_confirm_delete_drop_down.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

void UIConfirmDeleteDropDown::OnCreate() {
    _panel.panel = &sceneObject();
    _panel.tween = GetComponent<engine::TweenPosition>();
    _panel.hideSoundDelay = 0.5f;
    _label = GetComponentInChildren<engine::UILabel>(true);
    if (_panel.tween)
        _panel.tween->onFinished.AddListener(
            engine::Delegate<>(this, &UIConfirmDeleteDropDown::TweenFinished));
}

// Switched off only here, after OnCreate has found the tween and label.
void UIConfirmDeleteDropDown::OnStart() { sceneObject().SetActive(false); }

void UIConfirmDeleteDropDown::Show(const DrawingData& drawingData) {
    visible = true;
    if (drawing) drawing->LoadDrawing(drawingData, false);
    if (_label) {
        std::string question = engine::Localization::Of(world()).Get("SketchbookDeleteConfirm");
        // The name is the player's own text: it is shown as written, never read as markup.
        Text::ReplaceAll(question, "<DRAWING>", drawingData.name.value_or(""));
        // The order matters: the name is put in first, so it is upper-cased with the question, and
        // escaping comes last so that it covers the name too. A drawing without a name leaves an
        // empty gap.
        _label->text = engine::UILabel::EscapeMarkup(Text::ToUpper(question));
    }
    _panel.Show();
}

void UIConfirmDeleteDropDown::Hide() {
    // A second call during the slide would otherwise restart it. The visible flag drops as the
    // hide begins, not when the slide ends.
    if (_panel.hiding()) return;
    visible = false;
    _panel.Hide();
    // Without a slide there is no end to wait for.
    if (!_panel.tween) TweenFinished();
}

void UIConfirmDeleteDropDown::TweenFinished() { _panel.Finished(); }

void UIConfirmDeleteDropDown::DescribeFields(engine::Fields<UIConfirmDeleteDropDown> f) {
    f.add("drawing", &UIConfirmDeleteDropDown::drawing);
}

}  // namespace game
