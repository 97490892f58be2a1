/*
 * Runs the panel as a small state machine around one position tween. Show fills in the texts and
 * sprites and plays the tween forward; Hide plays it in reverse; both end in TweenFinished, which
 * reads _hiding to know which way the slide went. The stroke colour and the tracing guide are
 * applied only once the panel has arrived, using the manager's current drawing.
 */
#include "game/drawing/canvas/ui_canvas_draw.hpp"

#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/text/text_case.hpp"
#include "game/drawing/canvas/color_picker.hpp"
#include "game/drawing/canvas/thickness_button_panel.hpp"
#include "game/drawing/canvas/ui_line_button.hpp"
#include "game/drawing/drawing.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/drawing_screen.hpp"
#include "game/interface/ui_sound_controller.hpp"

namespace game {

engine::Ref<UICanvasDraw> UICanvasDraw::instance;

void UICanvasDraw::OnCreate() {
    instance = this;
    _tweenPosition = GetComponent<engine::TweenPosition>();
    // The tween is put at its starting point and switched off, so the panel waits there until Show
    // plays it.
    if (_tweenPosition) {
        _tweenPosition->SetFactor(0);
        _tweenPosition->SetEnabled(false);
    }
    auto& loc = engine::Localization::Of(world());
    // English builds the title from separate labels, with the drawing's name in its own one. Other
    // languages put a whole translated phrase into headerDraw, so the other two labels are
    // emptied.
    _useFullHeader = loc.language() == "English";
    if (_useFullHeader) {
        if (!headerDrawing) {
            if (engine::SceneObject* label = world().Find("Drawing"))
                headerDrawing = label->Get<engine::UILabel>();
        }
        if (headerDraw) headerDraw->text = loc.Get("CanvasDraw");
        if (headerA) headerA->text = loc.Get("CanvasA");
    } else {
        if (headerA) headerA->text.clear();
        if (headerDrawing) headerDrawing->text.clear();
    }
    for (UILineButton* b : GetComponentsInChildren<UILineButton>(true)) {
        // A button may not have filled in its own tweenScale yet, as it does that when first
        // enabled, so the component is looked up directly as a fallback.
        engine::TweenScale* tween =
            b->tweenScale ? b->tweenScale.get() : b->GetComponent<engine::TweenScale>();
        if (tween) tween->SetEnabled(false);
    }
    _colorPicker = GetComponentInChildren<ColorPicker>(true);
    _thicknessPanel = GetComponentInChildren<ThicknessButtonPanel>(true);
}

void UICanvasDraw::OnEnable() {
    if (_enabledOnce) return;
    // The guard keeps a later enable from adding the listener again, which would run TweenFinished
    // twice per slide.
    _enabledOnce = true;
    if (_tweenPosition)
        _tweenPosition->onFinished.AddListener(engine::Delegate<>(this, &UICanvasDraw::TweenFinished));
}

void UICanvasDraw::OnDestroy() {
    // The reference is dropped only if it still points here, so a panel created later keeps its
    // place.
    if (instance.get() == this) instance.reset();
}

void UICanvasDraw::OnFrame() {
    // The device's back press is ignored unless Show allowed going back. Unlike Back, this path
    // also asks the drawing screen to hide its UI.
    if (!_backAvailable || !world().system<engine::Input>().backPressed()) return;
    if (DrawingManager::instance) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
    if (auto* screen = engine::Ask<DrawingScreen>()) screen->HideDrawUI();
}

void UICanvasDraw::Show(const engine::Ref<engine::UISprite>& sprite, bool shown) {
    if (sprite) sprite->sceneObject().SetActive(shown);
}

void UICanvasDraw::HideGuides() {
    Show(keyGuideSprite, false);
    Show(pickaxeGuideSprite, false);
    Show(swordGuideSprite, false);
}

void UICanvasDraw::Show(DrawingType drawingType, bool backAvailable) {
    _backAvailable = backAvailable;
    _visible = true;
    auto& loc = engine::Localization::Of(world());
    const std::string kind = ToString(drawingType);
    if (_useFullHeader) {
        // English looks up the type's name alone and lowercases it to follow the other title
        // labels; the other branch looks up "Draw" joined to that name.
        if (headerDrawing) headerDrawing->text = Text::ToLower(loc.Get(kind));
    } else if (headerDraw) {
        headerDraw->text = loc.Get("Draw" + kind);
    }
    if (_colorPicker) _colorPicker->ready = true;
    if (_thicknessPanel) _thicknessPanel->RefreshSelected();
    // Guides stay hidden during the slide even when guideActive is set; TweenFinished brings the
    // right one back through RefreshGuide.
    HideGuides();
    const bool tool = drawingType == DrawingType::Pickaxe || drawingType == DrawingType::Sword ||
                      drawingType == DrawingType::Key;
    if (guideButton) guideButton->SetActive(tool);
    Show(keySprite, drawingType == DrawingType::Key);
    Show(pickaxeSprite, drawingType == DrawingType::Pickaxe);
    Show(swordSprite, drawingType == DrawingType::Sword);
    if (backButton) backButton->SetActive(backAvailable);
    // Show may interrupt a hide. Were _hiding left set, the end of the forward slide would be
    // taken for the end of the hide and switch the panel off.
    _hiding = false;
    sceneObject().SetActive(true);
    if (_tweenPosition) {
        // The sound plays only if the panel is less than halfway in: a Show at factor 0.2 is
        // heard, one at 0.8, early in a slide out, is silent.
        if (_tweenPosition->factor() < 0.5f && UISoundController::instance)
            UISoundController::instance->PlayMenuShowSound(0);
        _tweenPosition->PlayForward();
    }
}

void UICanvasDraw::TweenFinished() {
    // The object is switched off only now, at the end of the slide, so the way out remains
    // visible.
    if (_hiding) {
        _visible = false;
        _hiding = false;
        sceneObject().SetActive(false);
        return;
    }
    DrawingManager* manager = DrawingManager::instance.get();
    // The strip is moved to the current drawing's own line colour, so reopening a drawing starts
    // from the colour it already has.
    if (manager && manager->currentDrawing && _colorPicker)
        _colorPicker->SelectColor(manager->currentDrawing->lineColor());
    RefreshGuide();
}

void UICanvasDraw::ToggleGuide() {
    guideActive = !guideActive;
    RefreshGuide();
}

void UICanvasDraw::RefreshGuide() {
    if (!guideActive) {
        HideGuides();
        return;
    }
    DrawingManager* manager = DrawingManager::instance.get();
    // With the guide on but no current drawing, the sprites are left as they are.
    if (!manager || !manager->currentDrawing) return;
    const DrawingType type = manager->currentDrawing->drawingType;
    Show(pickaxeGuideSprite, type == DrawingType::Pickaxe);
    Show(swordGuideSprite, type == DrawingType::Sword);
    Show(keyGuideSprite, type == DrawingType::Key);
}

void UICanvasDraw::Hide() {
    // Repeated calls during a slide out do nothing, so the sound and the tween are not started
    // again. Show or TweenFinished clears the flag.
    if (_hiding) return;
    _hiding = true;
    // Centring on the strip must stop counting as a colour choice while the panel leaves.
    if (_colorPicker) _colorPicker->ready = false;
    HideGuides();
    if (_tweenPosition) {
        if (_tweenPosition->factor() > 0.5f && UISoundController::instance)
            UISoundController::instance->PlayMenuHideSound(0);
        _tweenPosition->PlayReverse();
    }
}

void UICanvasDraw::Back() {
    if (DrawingManager::instance) DrawingManager::instance->CancelCurrentDrawing(&sceneObject());
}

void UICanvasDraw::selectLine(UILineButton* lineButton) {
    if (_selectedLineButton) {
        if (_selectedLineButton->tweenScale) _selectedLineButton->tweenScale->SetEnabled(false);
        // The size is reset explicitly, so a button stopped partway through its pulse does not
        // stay enlarged or shrunk.
        _selectedLineButton->transform().SetLocalScale({1, 1, 1});
    }
    _selectedLineButton = lineButton;
}

void UICanvasDraw::DescribeFields(engine::Fields<UICanvasDraw> f) {
    f.add("keySprite", &UICanvasDraw::keySprite)
        .add("pickaxeSprite", &UICanvasDraw::pickaxeSprite)
        .add("swordSprite", &UICanvasDraw::swordSprite)
        .add("keyGuideSprite", &UICanvasDraw::keyGuideSprite)
        .add("pickaxeGuideSprite", &UICanvasDraw::pickaxeGuideSprite)
        .add("swordGuideSprite", &UICanvasDraw::swordGuideSprite)
        .add("headerDraw", &UICanvasDraw::headerDraw)
        .add("headerA", &UICanvasDraw::headerA)
        .add("headerDrawing", &UICanvasDraw::headerDrawing)
        .add("backButton", &UICanvasDraw::backButton)
        .add("guideButton", &UICanvasDraw::guideButton);
}

}  // namespace game
