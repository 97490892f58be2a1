#pragma once
// UILineButton: a thickness choice shown as a line of that width; the chosen one pulses.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class TweenScale;
class UISlider;
class UISprite;
}  // namespace engine

namespace game {

class UILineButton : public engine::Component {
public:
    engine::Ref<engine::UISprite> lineSprite;
    float thickness = 0.5f;
    engine::Ref<engine::TweenScale> tweenScale;

    void OnEnable() override;
    void OnClick();

    static void RegisterEntryPoints(engine::EntryPoints<UILineButton> e) {
        e.add("OnClick", &UILineButton::OnClick);
    }

private:
    bool _enabledOnce = false;
};

// UIThicknessSlider: a slider from thin (0.1) to thick (1.0).
class UIThicknessSlider : public engine::Component {
public:
    float thickness = 0.2f;

    void OnEnable() override;
    void UpdateThickness();

    static void RegisterEntryPoints(engine::EntryPoints<UIThicknessSlider> e) {
        e.add("UpdateThickness", &UIThicknessSlider::UpdateThickness);
    }

private:
    engine::Ref<engine::UISlider> _slider;
};

}  // namespace game
