/*
 * Keeps the chosen thickness in DrawingManager rather than in the buttons. A button hands its
 * value to the manager, then has the panel compare every button with what the manager now holds.
 * The panel's list is filled when it is first enabled; before that, marking and tinting reach only
 * what the list already holds.
 */
#include "game/drawing/canvas/thickness_button.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

void ThicknessButton::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    _buttonPanel = world().FindObjectOfType<ThicknessButtonPanel>(true);
    // This only switches the mark on; switching the others off is left to RefreshSelected.
    if (selected && DrawingManager::instance && DrawingManager::instance->selectedThickness == thickness) {
        selected->SetActive(true);
    }
}

void ThicknessButton::SetThickness() {
    // The manager must be told first, because RefreshSelected reads the choice back from it.
    if (DrawingManager::instance) DrawingManager::instance->SetThickness(thickness);
    if (_buttonPanel) _buttonPanel->RefreshSelected();
}

void ThicknessButton::SetColor(const engine::Color& color) {
    if (icon) icon->SetColor(color);
}

void ThicknessButtonPanel::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    thicknessButton.clear();
    for (ThicknessButton* b : GetComponentsInChildren<ThicknessButton>(true)) thicknessButton.emplace_back(b);
}

void ThicknessButtonPanel::RefreshSelected() {
    // Without a manager the marks stay as they were.
    if (!DrawingManager::instance) return;
    const float chosen = DrawingManager::instance->selectedThickness;
    for (const auto& b : thicknessButton) {
        // Exact comparison: the buttons hold the very values they hand to the manager.
        if (b && b->selected) b->selected->SetActive(b->thickness == chosen);
    }
}

void ThicknessButtonPanel::SetColor(const engine::Color& color) {
    for (const auto& b : thicknessButton) {
        if (b) b->SetColor(color);
    }
}

void ThicknessButton::DescribeFields(engine::Fields<ThicknessButton> f) {
    f.add("thickness", &ThicknessButton::thickness, 0.0f, 100.0f)
        .add("icon", &ThicknessButton::icon)
        .add("selected", &ThicknessButton::selected);
}

}  // namespace game
