/*
 * Shows a button's state as a colour and a sprite on its target widget, and passes clicks on.
 * Pointer events and SetIsEnabled pick the state, SetState applies it, and OnFrame advances a
 * colour fade in progress. The pointer flags are kept up to date even while the button is
 * disabled, so enabling it again can go straight to the matching state.
 */
#include "engine/ui/ui_button.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace engine {

void UIButton::OnCreate() {
    if (!tweenTarget) tweenTarget = Ref<UIWidget>(GetComponentInChildren<UIWidget>(true));
    // The widget's present colour becomes the Normal colour, replacing a defaultColor set earlier.
    if (UIWidget* t = tweenTarget.get()) defaultColor = t->color();
    if (auto* sprite = dynamic_cast<UISprite*>(tweenTarget.get()); sprite && normalSprite.empty())
        normalSprite = sprite->spriteName;
}

void UIButton::UpdateSprite() {
    auto* sprite = dynamic_cast<UISprite*>(tweenTarget.get());
    if (!sprite) return;
    const std::string& byState = _state == State::Hover      ? hoverSprite
                                 : _state == State::Pressed  ? pressedSprite
                                 : _state == State::Disabled ? disabledSprite
                                                             : normalSprite;
    // A state without its own sprite uses the normal one; if that is empty too, the widget keeps
    // what it shows.
    const std::string& name = byState.empty() ? normalSprite : byState;
    if (!name.empty() && sprite->spriteName != name) sprite->spriteName = name;
}

void UIButton::OnEnable() {
    _pressedNow = _hoveredNow = false;
    SetState(_disabled ? State::Disabled : State::Normal, true);
}

void UIButton::OnDisable() {
    _fading = false;
    // Sets the resting colour directly, so a button turned off in mid-fade does not keep a halfway
    // colour.
    if (UIWidget* t = tweenTarget.get()) t->SetColor(ColorOf(_disabled ? State::Disabled : State::Normal));
}

bool UIButton::isEnabled() const {
    if (!enabled() || _disabled) return false;
    auto* box = GetComponent<UIHitBox>();
    // A button without a hit box counts as not enabled.
    return box && box->enabled();
}

void UIButton::SetIsEnabled(bool on) {
    _disabled = !on;
    if (auto* box = GetComponent<UIHitBox>()) box->SetEnabled(on);
    SetState(on ? (_pressedNow   ? State::Pressed
                   : _hoveredNow ? State::Hover
                                 : State::Normal)
                : State::Disabled,
             false);
}

Color UIButton::ColorOf(State s) const {
    switch (s) {
        case State::Hover:
            return hover;
        case State::Pressed:
            return pressed;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return defaultColor;
}

void UIButton::SetState(State s, bool instant) {
    _state = s;
    UpdateColor(instant);
    UpdateSprite();
}

void UIButton::UpdateColor(bool instant) {
    UIWidget* t = tweenTarget.get();
    if (!t) return;
    Color to = ColorOf(_state);
    if (instant || duration <= 0.0f) {
        _fading = false;
        t->SetColor(to);
        return;
    }
    // Starts from the colour shown now, so a state change in mid-fade does not jump.
    _fadeFrom = t->color();
    _fadeTo = to;
    _fadeTime = 0.0f;
    _fading = true;
}

void UIButton::OnFrame() {
    // Repeated every frame, so sprite names changed from outside show up without a state change.
    UpdateSprite();
    if (!_fading) return;
    UIWidget* t = tweenTarget.get();
    if (!t) {
        _fading = false;
        return;
    }
    // Unscaled, so fades go on at a time scale of 0. With a duration of 0.2, k is 0.25 after 0.05
    // seconds.
    _fadeTime += time().unscaledDeltaTime();
    float k = _fadeTime / duration;
    if (k >= 1.0f) {
        k = 1.0f;
        _fading = false;
    }
    t->SetColor(Lerp(_fadeFrom, _fadeTo, k));
}

void UIButton::OnPress(bool isPressed) {
    _pressedNow = isPressed;
    if (_disabled) return;
    SetState(isPressed ? State::Pressed : (_hoveredNow ? State::Hover : State::Normal), false);
}

void UIButton::OnHover(bool over) {
    _hoveredNow = over;
    // While pressed, hovering is only recorded; OnPress reads it on release to choose Hover or
    // Normal.
    if (_disabled || _pressedNow) return;
    SetState(over ? State::Hover : State::Normal, false);
}

void UIButton::OnClick() {
    if (!isEnabled()) return;
    clickSound.Play(world());
    onClick.Invoke();
}

}  // namespace engine
