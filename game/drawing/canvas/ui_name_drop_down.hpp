#pragma once
// UINameDropDown: asks for the name of the drawing finished on the canvas. It slides in over the
// canvas on its own tween (it does not stop time or touch the display); its field names the drawing
// as the player types, and Done completes it. In the intro, naming the first figure names the player
// instead and starts the next intro cutscene.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/interface/sliding_panel.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class UINameField;

class UINameDropDown : public engine::Component {
public:
    static void DescribeFields(engine::Fields<UINameDropDown> f);
    static engine::Ref<UINameDropDown> instance;
    static constexpr size_t kMaxShownName = 24;  // characters of a name shown in a title
    // How far the panel stands higher than its slide was laid out, leaving room for the keyboard; its
    // buttons keep their place on the screen.
    static constexpr float kRaise = 80.0f;

    // --- content --------------------------------------------------------------------------------
    engine::Ref<engine::UISprite> background;  // the dimmer behind the drop-down
    engine::Ref<engine::UILabel> nameYourDrawingText;
    engine::Ref<engine::SceneObject> backButton;

    // True from Show until the hide has slid out; true also before the first hide.
    bool visible = true;

    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void TweenFinished();
    void Done();
    void Back();

    // A drawing's name as the interface shows it: markup escaped, cut to a length that fits.
    static std::string ShownName(const std::string& name);

    static void RegisterEntryPoints(engine::EntryPoints<UINameDropDown> e) {
        e.add("Show", &UINameDropDown::Show);
        e.add("Hide", &UINameDropDown::Hide);
        e.add("TweenFinished", &UINameDropDown::TweenFinished);
        e.add("Done", &UINameDropDown::Done);
        e.add("Back", &UINameDropDown::Back);
    }

private:
    // In the intro: the player's figure's name becomes the player's and its saved drawing's.
    void NamePlayer();

    engine::Ref<UINameField> _drawingName;
    SlidingPanel _slide;
    std::string _nameYourDrawing;
    DrawingType _drawingType = DrawingType::Stickman;
};

}  // namespace game
