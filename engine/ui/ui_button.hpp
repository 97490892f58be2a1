#pragma once
// UIButton: a pressable widget. It tints its target widget by state (normal, hover, pressed,
// disabled) with a short fade on real time, so buttons respond while the game is paused, and on a
// click it plays its click sound and runs its `onClick` list. Code that wants the clicked object adds
// a click listener through UIEventListener. The button needs a UIHitBox on its object to be touched.
#include <string>

#include "engine/math/color.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_sound.hpp"
#include "engine/ui/ui_widget.hpp"

namespace engine {

class UIButton : public Component, public UIEventHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The widget that is tinted; when not set, the widget on this object or else the first below it.
    Ref<UIWidget> tweenTarget;
    // Taken from the target's colour when the button is created.
    Color defaultColor = Color::white();
    Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
    Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
    Color disabledColor = Color::gray();
    float duration = 0.2f;  // seconds of the colour fade
    // Sprites the target shows by state, when it is a sprite: a state without one shows the normal
    // sprite, taken from the target when the button is created and left empty. Changing one shows at
    // the next frame.
    std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
    EventList onClick;

    static void DescribeFields(Fields<UIButton> f) {
        f.add("tweenTarget", &UIButton::tweenTarget)
            .add("defaultColor", &UIButton::defaultColor)
            .add("disabledColor", &UIButton::disabledColor)
            .add("duration", &UIButton::duration, 0.0f, 3600.0f)
            .add("normalSprite", &UIButton::normalSprite)
            .add("hoverSprite", &UIButton::hoverSprite)
            .add("pressedSprite", &UIButton::pressedSprite)
            .add("disabledSprite", &UIButton::disabledSprite)
            .add("onClick", &UIButton::onClick)
            .add("clickSound", &UIButton::clickSound);
    }
    UISoundHook clickSound;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPress(bool isPressed) override;
    void OnHover(bool over) override;
    void OnClick() override;

    // A disabled button ignores touches and shows its disabled colour.
    bool isEnabled() const;
    void SetIsEnabled(bool enabled);
    State state() const { return _state; }
    // Changes the state; `instant` skips the fade.
    void SetState(State state, bool instant);
    // Re-applies the colour of the current state at once (after its colours were changed).
    void UpdateColor(bool instant = true);

private:
    Color ColorOf(State s) const;
    void UpdateSprite();

    State _state = State::Normal;
    bool _pressedNow = false, _hoveredNow = false;
    bool _disabled = false;
    Color _fadeFrom, _fadeTo;
    float _fadeTime = 0.0f;
    bool _fading = false;
};

}  // namespace engine
