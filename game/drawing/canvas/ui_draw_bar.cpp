/*
 * Slides the bar with a position tween and routes its back button to the drawing manager. The
 * parts are looked up among the bar's children in OnCreate, and the click is hooked up on the
 * first enable that finds a button. Show and Hide may interrupt each other, since each plays the
 * tween from wherever it stands.
 */
#include "game/drawing/canvas/ui_draw_bar.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_event_listener.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/interface/ui_sound_controller.hpp"

namespace game {

void UIDrawBar::OnCreate() {
    _tweenPosition = GetComponent<engine::TweenPosition>();
    _label = GetComponentInChildren<engine::UILabel>(true);
    _backButton = GetComponentInChildren<engine::UIButton>(true);
}

void UIDrawBar::OnEnable() {
    // The flag is set only once a button exists, so the listener is added exactly once.
    if (_enabledOnce || !_backButton) return;
    _enabledOnce = true;
    engine::UIEventListener::Get(_backButton->sceneObject())
        .onClick.Add(engine::Delegate<engine::SceneObject*>(this, &UIDrawBar::Back));
}

// The manager may come and go with the scene; the bar asks whichever is current.
void UIDrawBar::Back(engine::SceneObject* sender) {
    if (DrawingManager::instance) DrawingManager::instance->CancelCurrentDrawing(sender);
}

void UIDrawBar::Show(DrawingType type) {
    if (_tweenPosition) {
        // A bar already more than halfway in makes no sound; Hide mirrors this, sounding only
        // above 0.5.
        if (_tweenPosition->factor() < 0.5f && UISoundController::instance)
            UISoundController::instance->PlayBarShowSound(0);
        _tweenPosition->PlayForward();
    }
    // The text key is "Draw" followed by the type's name.
    if (_label) _label->text = engine::Localization::Of(world()).Get("Draw" + ToString(type));
}

void UIDrawBar::Hide() {
    if (!_tweenPosition) return;
    if (_tweenPosition->factor() > 0.5f && UISoundController::instance)
        UISoundController::instance->PlayBarHideSound(0);
    _tweenPosition->PlayReverse();
}

}  // namespace game
