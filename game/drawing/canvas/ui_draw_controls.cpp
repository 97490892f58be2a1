/*
 * Delays a Show that follows closely on a Hide. Hide starts a countdown, Show during it only
 * records a request, and OnFrame counts down and then carries the request out. Complete either
 * finishes the current drawing or opens the name list first, depending on the drawing's type.
 */
#include "game/drawing/canvas/ui_draw_controls.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/time/time.hpp"
#include "game/drawing/canvas/ui_name_drop_down.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/interface/ui_sound_controller.hpp"

namespace game {

engine::Ref<UIDrawControls> UIDrawControls::instance;

void UIDrawControls::OnCreate() {
    instance = this;
    _tweenPosition = GetComponent<engine::TweenPosition>();
}

void UIDrawControls::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void UIDrawControls::SlideIn() {
    if (!_tweenPosition) return;
    if (_tweenPosition->factor() < 0.5f && UISoundController::instance)
        UISoundController::instance->PlayBarShowSound(0);
    _tweenPosition->PlayForward();
}

void UIDrawControls::Show() {
    if (_justHidCounter > 0) {
        _needToShow = true;
        return;
    }
    SlideIn();
}

void UIDrawControls::Hide() {
    // A hide cancels any waiting show and restarts the countdown, so only a Show made after the
    // latest Hide takes effect.
    _needToShow = false;
    if (_tweenPosition) _tweenPosition->PlayReverse();
    _justHidCounter = kHoldOff;
}

void UIDrawControls::OnFrame() {
    if (_justHidCounter > 0) {
        // The waiting show runs on the frame after the countdown reaches zero or below. With
        // frames of 0.1 s, 0.25 falls to 0.15, 0.05 and -0.05, and the fourth frame slides the bar
        // in.
        _justHidCounter -= time().unscaledDeltaTime();
    } else if (_needToShow) {
        _needToShow = false;
        SlideIn();
    }
}

void UIDrawControls::Complete() {
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager || !manager->currentDrawing) return;
    switch (manager->currentDrawing->drawingType) {
        case DrawingType::Stickman:
            // In the intro the stickman is finished at once, without asking for a name.
            if (manager->intro) {
                manager->CompleteCurrentDrawing();
            } else if (UINameDropDown::instance) {
                UINameDropDown::instance->Show();
            }
            break;
        case DrawingType::Pickaxe:
        case DrawingType::Sword:
        case DrawingType::Key:
        case DrawingType::Friend:
            if (UINameDropDown::instance) UINameDropDown::instance->Show();
            break;
        default:
            manager->CompleteCurrentDrawing();
            break;
    }
}

void UIDrawControls::Undo() {
    if (DrawingManager::instance) DrawingManager::instance->UndoCurrentDrawing();
}

}  // namespace game
