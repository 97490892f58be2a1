/*
 * Offers two ways to set the manager's stroke thickness. A line button passes its fixed value,
 * starts its pulse and reports to UICanvasDraw, which stops the button it held before; the slider
 * computes its value from its position.
 */
#include "game/drawing/canvas/ui_line_button.hpp"

#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/canvas/ui_canvas_draw.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

void UILineButton::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    // The line is scaled by the thickness itself, so 0.5 shows at half size.
    if (lineSprite) lineSprite->transform().SetLocalScale({thickness, thickness, 1});
    if (!tweenScale) tweenScale = GetComponent<engine::TweenScale>();
}

void UILineButton::OnClick() {
    if (DrawingManager::instance) DrawingManager::instance->SetThickness(thickness);
    if (tweenScale) tweenScale->SetEnabled(true);
    if (UICanvasDraw::instance) UICanvasDraw::instance->selectLine(this);
}

void UIThicknessSlider::OnEnable() {
    if (!_slider) _slider = GetComponent<engine::UISlider>();
}

void UIThicknessSlider::UpdateThickness() {
    if (!_slider) return;
    // Maps slider value 0 to 0.1, 0.5 to 0.55 and 1 to 1.0, so the thin end never reaches zero
    // width.
    thickness = _slider->value() * 0.9f + 0.1f;
    if (DrawingManager::instance) DrawingManager::instance->SetThickness(thickness);
}

}  // namespace game
