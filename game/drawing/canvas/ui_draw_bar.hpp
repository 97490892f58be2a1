#pragma once
// UIDrawBar: the bar shown while a world item is drawn in the level: what to draw, and a back button
// that cancels the drawing.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class TweenPosition;
class UIButton;
class UILabel;
}  // namespace engine

namespace game {

class UIDrawBar : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    void Show(DrawingType type);
    void Hide();

    engine::UILabel* label() const { return _label.get(); }

private:
    void Back(engine::SceneObject* sender);

    engine::Ref<engine::TweenPosition> _tweenPosition;
    engine::Ref<engine::UILabel> _label;
    engine::Ref<engine::UIButton> _backButton;
    bool _enabledOnce = false;
};

}  // namespace game
