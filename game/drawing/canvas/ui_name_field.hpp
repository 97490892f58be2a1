#pragma once
// UINameField: the text field of the naming drop-down. It names the drawing as the player types:
// each change of the field's text, typed or set, renames the current drawing (or, in the intro, the
// player's figure), and an empty field gives the kind's own name while the field blinks.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"

namespace engine {
class TweenColor;
class UIInput;
}  // namespace engine

namespace game {

class Drawing;

class UINameField : public engine::Component {
public:
    static constexpr int kMaxNameLength = 12;  // characters, not bytes

    void OnCreate() override;

    // The drop-down opened for a drawing of `type`: the field shows its name, or opens empty.
    void OnShow(DrawingType type);
    // Every change of the input's text.
    void OnChange();
    void SetText(const std::string& text);
    engine::Routine SelectInput(float delay);

    static void RegisterEntryPoints(engine::EntryPoints<UINameField> e) {
        e.add("OnChange", &UINameField::OnChange);
        e.add("SetText", &UINameField::SetText);
        e.add("SelectInput", &UINameField::SelectInput);
    }

private:
    // What the field names: the current drawing, or in the intro the player's figure being named.
    Drawing* Target() const;
    void Blink(bool on);

    engine::Ref<engine::UIInput> _input;
    engine::Ref<engine::TweenColor> _tweenColor;
    DrawingType _drawingType = DrawingType::Stickman;
};

}  // namespace game
