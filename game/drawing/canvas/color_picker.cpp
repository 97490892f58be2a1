/*
 * Builds a scrolling row of colour swatches and keeps it in step with the drawing's colour in both
 * directions. OnStart splits the palette into collected and uncollected colours, adds their
 * swatches and centres the current colour; OnFrame sizes swatches by their distance from the
 * middle. When a swatch is reported centred, OnCenter passes a collected colour to the drawing
 * manager and thickness panel, while CheckColor and SelectColor scroll the row to a colour set
 * elsewhere. Refresh sets up the existing swatches again from the saved collection.
 */
#include "game/drawing/canvas/color_picker.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/color.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_center_on_child.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_tools.hpp"
#include "engine/ui/ui_widget.hpp"
#include "engine/ui/ui_wrap_content.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/canvas/ui_color_button.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

engine::Ref<ColorPicker> ColorPicker::instance;

void ColorPicker::OnCreate() {
    instance = this;
    _thicknessButtonPanel = world().FindObjectOfType<ThicknessButtonPanel>(true);
    _wrapContent = GetComponent<engine::UIWrapContent>();
    _centerOnChild = GetComponent<engine::UICenterOnChild>();
}

void ColorPicker::OnDestroy() {
    // Only the registered picker clears the pointer, so destroying an older one leaves its
    // replacement in place.
    if (instance.get() == this) instance.reset();
}

void ColorPicker::OnStart() {
    if (_centerOnChild)
        _centerOnChild->onCenter.Add(engine::Delegate<engine::SceneObject*>(this, &ColorPicker::OnCenter));
    SetCollected();
    int i = 0;
    auto addSwatch = [&](OlvexColor color, bool unlocked) {
        engine::SceneObject* swatch = engine::UITools::AddChild(sceneObject(), colorButtonPrefab);
        if (!swatch) return;
        // The first swatch with a widget sets the spacing for the whole row: a width of 60 puts
        // swatches at 0, 60 and 120. The counter advances only for swatches really made, so a
        // failed one leaves no gap.
        if (_buttonWidth == 0) {
            if (auto* widget = swatch->Get<engine::UIWidget>())
                _buttonWidth = static_cast<float>(widget->width);
        }
        // Swatches carry the picker's tag: a press that begins on one must never start a stroke.
        swatch->tag = sceneObject().tag;
        swatch->transform().SetLocalPosition({static_cast<float>(i) * _buttonWidth, 0, 0});
        if (auto* button = swatch->Get<UIColorButton>()) button->Setup(color, unlocked);
        ++i;
    };
    for (OlvexColor c : _collected) addSwatch(c, true);
    for (OlvexColor c : _notCollected) addSwatch(c, false);
    _colorButtons.clear();
    for (UIColorButton* b : GetComponentsInChildren<UIColorButton>(true)) _colorButtons.emplace_back(b);
    if (_wrapContent) _wrapContent->SortBasedOnScrollMovement();
    CheckColor();
}

void ColorPicker::OnFrame() {
    if (_colorButtons.empty() || !center) return;
    const float middle = center->position().x;
    for (const auto& button : _colorButtons) {
        if (!button) continue;
        // Full size in the middle, shrinking with distance in world units: 0.1 away gives 0.9, and
        // from 0.3 on it stays at 0.7.
        const float s = std::clamp(1 - std::abs(middle - button->transform().position().x), 0.7f, 1.0f);
        button->SetScale({s, s, s});
    }
}

void ColorPicker::SetCollected() {
    const auto& huelings = SaveGameManager::instance().saveData.collectedHuelings;
    _collected.clear();
    _notCollected.clear();
    for (OlvexColor c : OlvexColors::AvailableColors) {
        // Starting colours count as collected whatever the save says. Both lists keep the order of
        // AvailableColors.
        const bool starting =
            std::find(OlvexColors::StartingColors.begin(), OlvexColors::StartingColors.end(), c) !=
            OlvexColors::StartingColors.end();
        const bool found = std::find(huelings.begin(), huelings.end(), c) != huelings.end();
        (starting || found ? _collected : _notCollected).push_back(c);
    }
}

void ColorPicker::Refresh() {
    SetCollected();
    const size_t n = _collected.size();
    // Swatches are reused in place, collected colours first: with 3 collected, button 3 takes the
    // first uncollected colour. This works because a newly found colour just moves between the
    // lists and their total stays the same.
    for (size_t i = 0; i < _colorButtons.size(); ++i) {
        if (!_colorButtons[i]) continue;
        if (i < n) {
            _colorButtons[i]->Setup(_collected[i], true);
        } else if (i - n < _notCollected.size()) {
            _colorButtons[i]->Setup(_notCollected[i - n], false);
        }
    }
}

void ColorPicker::OnCenter(engine::SceneObject* centeredObject) {
    if (!centeredObject || !ready) return;
    auto* button = centeredObject->Get<UIColorButton>();
    if (!button) return;
    // Noted for uncollected colours too, though these are not passed to the drawing; CheckColor
    // then sees a difference and scrolls back to the colour in use.
    _highlightedColor = button->color;
    if (button->collected) {
        if (huelingLabel) huelingLabel->text.assign(1, ' ');  // assign(): gcc 12 warns falsely on = " "
        if (DrawingManager::instance) DrawingManager::instance->SetColor(button->color);
        if (_thicknessButtonPanel) _thicknessButtonPanel->SetColor(button->color);
    } else if (huelingLabel) {
        std::string hint = engine::Localization::Of(world()).Get("FindMeHueling");
        Text::ReplaceAll(hint, "<CHAPTER>", Constants::GetChapterFromColor(button->olvexColor));
        huelingLabel->text = hint;
    }
}

void ColorPicker::SelectColor(const engine::Color& requested) {
    // A copy: re-enabling the centring reports the swatch nearest the middle first, which may change
    // the very colour the caller passed by reference (a drawing's stroke colour).
    const engine::Color color = requested;
    if (!_centerOnChild) return;
    _centerOnChild->SetEnabled(false);
    _centerOnChild->SetEnabled(true);
    // The first match wins; a colour without a swatch leaves the row where the re-enabled centring
    // puts it.
    for (const auto& button : _colorButtons) {
        if (button && engine::Approximately(button->color, color)) {
            _centerOnChild->CenterOn(&button->transform());
            return;
        }
    }
}

void ColorPicker::CheckColor() {
    if (!DrawingManager::instance) return;
    const engine::Color selected = DrawingManager::instance->selectedColor;
    // Skipping the call when the colour is already centred avoids restarting the centring for
    // nothing.
    if (!engine::Approximately(selected, _highlightedColor)) SelectColor(selected);
}

void ColorPicker::DescribeFields(engine::Fields<ColorPicker> f) {
    f.add("colorButtonPrefab", &ColorPicker::colorButtonPrefab)
        .add("center", &ColorPicker::center)
        .add("huelingLabel", &ColorPicker::huelingLabel);
}

}  // namespace game
