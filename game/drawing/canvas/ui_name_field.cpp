#include "game/drawing/canvas/ui_name_field.hpp"

#include "engine/anim/tween_color.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_input.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

namespace {

DrawingManager* Manager() { return DrawingManager::instance.get(); }

bool InIntro() { return Manager() && Manager()->intro; }

Drawing* CurrentDrawing() { return Manager() ? Manager()->currentDrawing.get() : nullptr; }

Drawing* PlayersFigure() {
    DrawingManager* manager = Manager();
    return manager && manager->player() ? manager->player()->wornBody() : nullptr;
}

}  // namespace

void UINameField::OnCreate() {
    _input = GetComponent<engine::UIInput>();
    _tweenColor = GetComponent<engine::TweenColor>();
    engine::Vector3 at = transform().localPosition();
    at.y = -10;
    transform().SetLocalPosition(at);
    if (!_input) return;
    // The limit holds from the start, so a longer name proposed for the field (a received drawing's,
    // say) is cut to it before it names anything.
    _input->characterLimit = kMaxNameLength;
    // Heard from creation on: the field's first showing already names the drawing.
    _input->onChange.calls.push_back({this, "OnChange", {}});
}

Drawing* UINameField::Target() const {
    if (Drawing* current = CurrentDrawing()) return current;
    if (InIntro() && _drawingType == DrawingType::Stickman) return PlayersFigure();
    return nullptr;
}

void UINameField::Blink(bool on) {
    if (!_tweenColor) return;
    // Stopped, the field shows its resting colour rather than wherever the blink was.
    if (!on) _tweenColor->SetFactor(0);
    _tweenColor->SetEnabled(on);
}

void UINameField::OnShow(DrawingType type) {
    _drawingType = type;
    Blink(true);
    const std::string kindName = ToString(type);
    std::string proposed;
    if (Drawing* current = CurrentDrawing()) {
        proposed = current->sceneObject().name;
    } else if (!InIntro() || type != DrawingType::Stickman) {
        proposed = kindName;
    } else if (Drawing* figure = PlayersFigure()) {
        proposed = figure->sceneObject().name;
    }
    if (!_input) return;
    // A drawing still named after its kind has no name of the player's yet.
    if (!proposed.empty() && proposed != kindName) {
        _input->SetValue(proposed);
    } else {
        _input->SetValue(engine::Localization::Of(world()).Get("TapToName"));
        _input->SetValue("");
    }
    _input->SetSelected(true);
}

void UINameField::OnChange() {
    if (!_input) return;
    const std::string& text = _input->value();
    if (text.empty()) {
        Blink(true);
        engine::Localization& loc = engine::Localization::Of(world());
        if (Drawing* current = CurrentDrawing()) {
            const bool introFriend = InIntro() && _drawingType == DrawingType::Friend;
            current->sceneObject().name = introFriend ? "BOB" : loc.Get(ToString(current->drawingType));
        } else if (Drawing* figure =
                       InIntro() && _drawingType == DrawingType::Stickman ? PlayersFigure() : nullptr) {
            figure->sceneObject().name = loc.Get(ToString(DrawingType::Stickman));
        }
        return;
    }
    _input->characterLimit = kMaxNameLength;
    Blink(false);
    if (Drawing* target = Target()) target->sceneObject().name = text;
}

void UINameField::SetText(const std::string& text) {
    if (_input) _input->SetValue(text);
    Blink(false);
}

engine::Routine UINameField::SelectInput(float delay) {
    co_await engine::Seconds(delay);
    if (_input) _input->SetSelected(true);
}

}  // namespace game
