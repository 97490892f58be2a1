#pragma once
// UICanvasDraw: the panel around the drawing canvas: the title naming what to draw, the colour strip,
// the thickness choices, a tool's sample picture and optional tracing guide, and the back button.
// It slides in when the canvas opens and out when it closes.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class SceneObject;
class TweenPosition;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ColorPicker;
class ThicknessButtonPanel;
class UILineButton;

class UICanvasDraw : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UICanvasDraw> f);
    static engine::Ref<UICanvasDraw> instance;

    engine::Ref<engine::UISprite> keySprite, pickaxeSprite, swordSprite;
    engine::Ref<engine::UISprite> keyGuideSprite, pickaxeGuideSprite, swordGuideSprite;
    engine::Ref<engine::UILabel> headerDraw, headerA, headerDrawing;
    engine::Ref<engine::SceneObject> backButton, guideButton;
    bool guideActive = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Show(DrawingType drawingType, bool backAvailable);
    void Hide();
    void TweenFinished();
    void ToggleGuide();
    void RefreshGuide();
    void Back();
    void selectLine(UILineButton* lineButton);

    bool visible() const { return _visible; }
    bool hiding() const { return _hiding; }
    bool backAvailable() const { return _backAvailable; }

    static void RegisterEntryPoints(engine::EntryPoints<UICanvasDraw> e) {
        e.add("ToggleGuide", &UICanvasDraw::ToggleGuide);
        e.add("Back", &UICanvasDraw::Back);
        e.add("Hide", &UICanvasDraw::Hide);
    }

private:
    void HideGuides();
    static void Show(const engine::Ref<engine::UISprite>& sprite, bool shown);

    engine::Ref<UILineButton> _selectedLineButton;
    engine::Ref<ColorPicker> _colorPicker;
    engine::Ref<ThicknessButtonPanel> _thicknessPanel;
    engine::Ref<engine::TweenPosition> _tweenPosition;
    bool _hiding = false;
    bool _useFullHeader = true;
    bool _backAvailable = false;
    bool _visible = true;
    bool _enabledOnce = false;
};

}  // namespace game
