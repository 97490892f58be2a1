#include "game/drawing/canvas/ui_name_drop_down.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "game/core/text/text_case.hpp"
#include "game/core/ui_sound_controller.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"

namespace game {

engine::Ref<UINameDropDown> UINameDropDown::instance;

void UINameDropDown::OnCreate() { instance = this; }

void UINameDropDown::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

std::string UINameDropDown::ShownName(const std::string& name) {
    // Names come from players and from received drawings: they must show as typed and stay short.
    std::string cut;
    size_t count = 0;
    for (size_t i = 0; i < name.size() && count < kMaxShownName; ++count) {
        size_t len = 1;
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (i + len > name.size()) break;
        cut.append(name, i, len);
        i += len;
    }
    return engine::UILabel::EscapeMarkup(cut);
}

void UINameDropDown::Show() {
    visible = true;
    DrawingManager* manager = DrawingManager::instance.get();
    const DrawingType kind =
        manager && manager->currentDrawing ? manager->currentDrawing->drawingType : DrawingType::Stickman;
    auto& loc = engine::Localization::Of(world());
    std::string title = loc.Get("NameYourDrawing");
    const std::string placeholder = "<DRAWING>";
    if (const size_t at = title.find(placeholder); at != std::string::npos) {
        title.replace(at, placeholder.size(), loc.Get(ToString(kind)));
    }
    title = Text::ToUpper(title);
    if (auto* label = GetComponentInChildren<engine::UILabel>())
        label->text = engine::UILabel::EscapeMarkup(title);
    if (auto* tween = GetComponent<engine::TweenPosition>()) {
        if (tween->factor() < 0.5f && UISoundController::instance)
            UISoundController::instance->PlayMenuShowSound(0);
        tween->PlayForward();
    }
}

void UINameDropDown::Hide() {
    visible = false;
    if (auto* tween = GetComponent<engine::TweenPosition>()) tween->PlayReverse();
}

void UINameDropDown::SetName(const std::string& typed) {
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager || !manager->currentDrawing) return;
    Drawing& drawing = *manager->currentDrawing;
    if (!typed.empty()) {
        drawing.sceneObject().name = typed;
    } else if (manager->intro && drawing.drawingType == DrawingType::Friend) {
        drawing.sceneObject().name = "BOB";
    } else {
        drawing.sceneObject().name = engine::Localization::Of(world()).Get(ToString(drawing.drawingType));
    }
}

void UINameDropDown::Done() {
    DrawingManager* manager = DrawingManager::instance.get();
    if (manager && manager->currentDrawing &&
        (!manager->intro || manager->currentDrawing->drawingType != DrawingType::Stickman)) {
        manager->CompleteCurrentDrawing();
    }
    Hide();
}

void UINameDropDown::Back() {
    if (UIDrawControls::instance) UIDrawControls::instance->Show();
    Hide();
}

}  // namespace game
