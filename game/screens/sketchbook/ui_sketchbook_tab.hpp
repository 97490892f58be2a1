#pragma once
// UISketchbookTab: one tab of the sketchbook, drawn raised when it is the open one. A tab whose
// pencil is not found yet is shown faded.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UISprite;
}  // namespace engine

namespace game {

class UISketchbookTab : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UISketchbookTab> f);
    engine::Ref<engine::UISprite> selectedTab, deselectedTab;

    // Shows the raised sprite for the open tab and the flat one otherwise.
    void ToggleSelected(bool selected);
    void SetAlpha(float alpha);
    // The alpha last set (1 when never set).
    float alpha() const { return _alpha; }

private:
    float _alpha = 1.0f;
};

}  // namespace game
