#pragma once
// ColorPicker: the swipeable strip of colour swatches on the canvas screen. It offers the palette's
// colours, the unlocked ones first; the swatch that comes to rest in the middle becomes the stroke
// colour, or, when still locked, names the chapter where its hueling hides. Swatches grow toward the
// middle of the strip.
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/olvex_colors.hpp"

namespace engine {
class SceneObject;
class Transform;
class UICenterOnChild;
class UILabel;
class UIWrapContent;
}  // namespace engine

namespace game {

class ThicknessButtonPanel;
class UIColorButton;

class ColorPicker : public engine::Component {
public:
    static void DescribeFields(engine::Fields<ColorPicker> f);
    static engine::Ref<ColorPicker> instance;

    std::string colorButtonPrefab;              // template path of one swatch
    engine::Ref<engine::Transform> center;      // the strip's middle
    engine::Ref<engine::UILabel> huelingLabel;  // the hint line; may be absent
    bool ready = false;                         // the canvas screen is shown; centring is ignored while false

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetCollected();
    void Refresh();
    void OnCenter(engine::SceneObject* centeredObject);
    void SelectColor(const engine::Color& color);
    void CheckColor();

    const std::vector<OlvexColor>& collected() const { return _collected; }
    const std::vector<OlvexColor>& notCollected() const { return _notCollected; }
    const std::vector<engine::Ref<UIColorButton>>& colorButtons() const { return _colorButtons; }
    const engine::Color& highlightedColor() const { return _highlightedColor; }

    static void RegisterEntryPoints(engine::EntryPoints<ColorPicker> e) {
        e.add("Refresh", &ColorPicker::Refresh);
    }

private:
    engine::Ref<engine::UIWrapContent> _wrapContent;
    engine::Ref<ThicknessButtonPanel> _thicknessButtonPanel;
    engine::Ref<engine::UICenterOnChild> _centerOnChild;
    std::vector<engine::Ref<UIColorButton>> _colorButtons;
    float _buttonWidth = 0;
    engine::Color _highlightedColor{0, 0, 0, 0};
    std::vector<OlvexColor> _collected;
    std::vector<OlvexColor> _notCollected;
};

}  // namespace game
