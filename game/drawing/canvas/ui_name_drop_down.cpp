#include "game/drawing/canvas/ui_name_drop_down.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/canvas/ui_draw_controls.hpp"
#include "game/drawing/canvas/ui_name_field.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace game {

engine::Ref<UINameDropDown> UINameDropDown::instance;

void UINameDropDown::OnCreate() {
    _slide.panel = &sceneObject();
    _slide.tween = GetComponent<engine::TweenPosition>();
    if (engine::TweenPosition* tween = _slide.tween.get()) {
        tween->to.y += kRaise;
        tween->SetEnabled(false);
    }
    for (engine::UIButton* button : GetComponentsInChildren<engine::UIButton>(true)) {
        auto* widget = button->GetComponent<engine::UIWidget>();
        if (!widget) continue;
        widget->topAnchor.absolute -= static_cast<int>(kRaise);
        widget->bottomAnchor.absolute -= static_cast<int>(kRaise);
    }
    _drawingName = GetComponentInChildren<UINameField>(true);
    instance = this;
    sceneObject().SetActive(false);
    _nameYourDrawing = engine::Localization::Of(world()).Get("NameYourDrawing");
}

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
    _drawingType = DrawingType::Stickman;
    visible = true;
    DrawingManager* manager = DrawingManager::instance.get();
    const bool drawing = manager && manager->currentDrawing;
    if (drawing) _drawingType = manager->currentDrawing->drawingType;
    if (backButton) backButton->SetActive(drawing);
    std::string title = _nameYourDrawing;
    const std::string placeholder = "<DRAWING>";
    if (const size_t at = title.find(placeholder); at != std::string::npos)
        title.replace(at, placeholder.size(), engine::Localization::Of(world()).Get(ToString(_drawingType)));
    if (nameYourDrawingText) nameYourDrawingText->text = engine::UILabel::EscapeMarkup(Text::ToUpper(title));
    if (background) background->sceneObject().SetActive(true);
    _slide.Show();
    if (_drawingName) _drawingName->OnShow(_drawingType);
}

void UINameDropDown::Hide() {
    if (background) background->sceneObject().SetActive(false);
    _slide.Hide();
    if (!_slide.tween) TweenFinished();
}

void UINameDropDown::TweenFinished() {
    if (_slide.Finished()) visible = false;
}

void UINameDropDown::Back() {
    if (UIDrawControls::instance) UIDrawControls::instance->Show();
    Hide();
}

void UINameDropDown::Done() {
    DrawingManager* manager = DrawingManager::instance.get();
    if (!manager || !manager->intro || _drawingType != DrawingType::Stickman) {
        if (manager) manager->CompleteCurrentDrawing();
    } else {
        NamePlayer();
        manager->IntroFigureNamed();
    }
    Hide();
}

void UINameDropDown::NamePlayer() {
    DrawingManager& manager = *DrawingManager::instance;
    SaveGameManager& saves = SaveGameManager::instance();
    const int16_t slot = saves.saveData.selectedStickman;
    DrawingData saved = saves.GetData(DrawingType::Stickman, slot);
    StickmanDrawing* figure = manager.player() ? manager.player()->wornBody() : nullptr;
    const std::string name = figure ? figure->sceneObject().name : saved.name.value_or("");
    saves.SetPlayerName(name);
    saved.name = name;
    saves.SaveDrawing(saved, slot);
    if (Messenger::instance)
        Messenger::instance->Publish(MessengerConstants::KeyCutscene, Message(this, "IntroLonelyCutscene"));
}

void UINameDropDown::DescribeFields(engine::Fields<UINameDropDown> f) {
    f.add("background", &UINameDropDown::background)
        .add("nameYourDrawingText", &UINameDropDown::nameYourDrawingText)
        .add("backButton", &UINameDropDown::backButton);
}

}  // namespace game
