#include "content/scenes/in_level_screen.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/text_localize.hpp"
#include "game/core/ui_sound_controller.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/menus/ui_pause_menu.hpp"
#include "game/screens/presentation/ui_white_flash.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

const Color kInk{0.15f, 0.15f, 0.18f, 1.0f};
const Color kPaperPanel{0.99f, 0.97f, 0.9f, 1.0f};
const Color kBookCover{0.55f, 0.35f, 0.25f, 1.0f};

// Two ink bars.
engine::SceneObject& PauseButton(engine::SceneObject& corner) {
    auto& button = AddPaperPanel(corner, "PauseButton", {0, 0}, 72, 72, 50).sceneObject();
    AddPanel(button, "BarLeft", {-11, 0}, 12, 38, kInk, 52);
    AddPanel(button, "BarRight", {11, 0}, 12, 38, kInk, 52);
    MakePressable(button);
    return button;
}

// A closed book with its spine, and a pencil across it.
engine::SceneObject& SketchbookButton(engine::SceneObject& corner) {
    auto& button = AddPaperPanel(corner, "SketchbookButton", {-96, 0}, 72, 72, 50).sceneObject();
    AddPanel(button, "CoverEdge", {2, 0}, 44, 52, kInk, 52);
    AddPanel(button, "Cover", {3, 0}, 38, 46, kBookCover, 53);
    AddPanel(button, "Spine", {-17, 0}, 6, 52, kInk, 54);
    auto& pencil = AddLabel(button, "Pencil", "\u270E", {6, -2}, 34);
    pencil.depth = 55;
    pencil.width = 60;
    pencil.SetColor(kPaperPanel);
    MakePressable(button);
    return button;
}

void SlideFrom(engine::SceneObject& object, Vector3 hidden) {
    const Vector3 shown = object.transform().localPosition();
    auto& tween = object.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = hidden;
        t.to = shown;
        t.duration = 0.25f;
    });
    tween.SetFactor(1);
    tween.SetEnabled(false);
}

engine::SceneObject& PauseMenu(engine::SceneObject& uiRoot) {
    auto& menu = AddPaperPanel(uiRoot, "PauseMenu", {0, 0}, 520, 320, 80).sceneObject();
    auto& title = AddLabel(menu, "Title", "Paused", {0, 80}, 40);
    title.depth = 82;
    title.SetColor(kInk);
    title.sceneObject().Add<game::TextLocalize>();
    auto& resume = AddPaperPanel(menu, "Resume", {0, -50}, 240, 70, 82).sceneObject();
    auto& label = AddLabel(resume, "Label", "Resume", {0, 0}, 30);
    label.depth = 84;
    label.SetColor(kInk);
    label.sceneObject().Add<game::TextLocalize>();
    MakePressable(resume);
    auto& pause = menu.Add<game::UIPauseMenu>();
    BindClick(resume, pause, "Resume");
    menu.SetActive(false);
    return menu;
}

}  // namespace

InLevelScreenParts AddInLevelScreen(engine::SceneObject& uiRoot) {
    InLevelScreenParts parts;
    auto& dimmer =
        AddPanel(uiRoot, "MenuBackground", {0, 0}, 4000, 4000, Color(0.1f, 0.08f, 0.06f, 0.45f), 70);
    dimmer.sceneObject().SetActive(false);
    parts.dimmer = &dimmer.sceneObject();

    auto& corner = AddAnchoredGroup(uiRoot, "TopRightSide", engine::UIAnchorSide::TopRight, {-60, -60});
    parts.pauseButton = &PauseButton(corner);
    SlideFrom(*parts.pauseButton, {0, 200, 0});
    parts.sketchbookButton = &SketchbookButton(corner);

    auto& spinner = AddLabel(uiRoot, "Spinner", "\u231B", {0, 0}, 48);
    spinner.depth = 90;
    spinner.SetColor(kInk);
    spinner.sceneObject().SetActive(false);
    parts.spinner = &spinner.sceneObject();

    auto& flash = AddPanel(uiRoot, "WhiteFlash", {0, 0}, 4000, 4000, Color(1, 1, 1, 0), 100);
    flash.sceneObject().Add<game::UIWhiteFlash>();

    PauseMenu(uiRoot);
    uiRoot.scene()->Create("UISoundController").Add<game::UISoundController>();
    return parts;
}

void ConnectInLevelScreen(const InLevelScreenParts& parts, game::GameScreen& screen) {
    screen.menuBackground = parts.dimmer;
    screen.spinner = parts.spinner;
    screen.sketchbookButton = parts.sketchbookButton;
    if (parts.pauseButton) {
        screen.pauseButton = parts.pauseButton->Get<engine::TweenPosition>();
        BindClick(*parts.pauseButton, screen, "ShowPauseMenu");
    }
}

}  // namespace content
