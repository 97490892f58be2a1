#pragma once
// ThicknessButton: one stroke-thickness choice on the canvas screen; its icon wears the drawing
// colour and its `selected` mark shows while its thickness is the chosen one.
#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
class UISprite;
}  // namespace engine

namespace game {

class ThicknessButtonPanel;

class ThicknessButton : public engine::Component {
public:
    static void DescribeFields(engine::Fields<ThicknessButton> f);
    float thickness = 0.2f;
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::SceneObject> selected;

    void OnEnable() override;
    void SetThickness();
    void SetColor(const engine::Color& color);

    static void RegisterEntryPoints(engine::EntryPoints<ThicknessButton> e) {
        e.add("SetThickness", &ThicknessButton::SetThickness);
    }

private:
    engine::Ref<ThicknessButtonPanel> _buttonPanel;
    bool _enabledOnce = false;
};

// Kept for content that still carries it; it does nothing.
class UIThicknessButton : public engine::Component {};

}  // namespace game
