#pragma once
// UIColorButton: one swatch of the colour strip. An unlocked swatch shows its colour; a locked one
// shows the hueling that unlocks it, tinted in that colour.
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/records/olvex_colors.hpp"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

namespace game {

class UIColorButton : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UIColorButton> f);
    OlvexColor olvexColor = OlvexColor::None;
    engine::Color color = engine::Color::white();
    bool collected = false;
    engine::Ref<engine::UISprite> colorSprite;    // the plain swatch
    engine::Ref<engine::UISprite> huelingSprite;  // the hueling shown on a locked colour

    void OnCreate() override;

    // Dresses the swatch for a colour, unlocked or locked.
    void Setup(OlvexColor newColor, bool collect);
    void SetScale(const engine::Vector3& scale);

private:
    engine::Ref<engine::UIButton> _button;
};

}  // namespace game
