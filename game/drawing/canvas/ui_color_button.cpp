/*
 * Setup stores the colour and its state, then dresses both sprites and the button from them. Both
 * sprites get the tint, but only the one matching the state is active.
 */
#include "game/drawing/canvas/ui_color_button.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace game {

void UIColorButton::OnCreate() { _button = engine::Ref<engine::UIButton>(GetComponent<engine::UIButton>()); }

void UIColorButton::Setup(OlvexColor newColor, bool collect) {
    olvexColor = newColor;
    color = OlvexColors::GetColorFromEnum(newColor);
    collected = collect;
    if (huelingSprite) {
        huelingSprite->sceneObject().SetActive(!collect);
        huelingSprite->SetColor(color);
    }
    if (colorSprite) {
        colorSprite->sceneObject().SetActive(collect);
        colorSprite->SetColor(color);
    }
    // Normal, hover and pressed all get the same colour, so touching a swatch does not shift its
    // tint. The button is found in OnCreate; a Setup that runs earlier skips this step.
    if (_button) {
        _button->defaultColor = color;
        _button->hover = color;
        _button->pressed = color;
        _button->UpdateColor();
    }
}

void UIColorButton::SetScale(const engine::Vector3& scale) {
    // Both sprites are scaled, so the size still fits when Setup swaps which one shows.
    if (colorSprite) colorSprite->transform().SetLocalScale(scale);
    if (huelingSprite) huelingSprite->transform().SetLocalScale(scale);
}

void UIColorButton::DescribeFields(engine::Fields<UIColorButton> f) {
    f.add("colorSprite", &UIColorButton::colorSprite).add("huelingSprite", &UIColorButton::huelingSprite);
}

}  // namespace game
