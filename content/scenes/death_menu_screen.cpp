/*
 * Builds the death menu under the interface root: a panel with a message label, the figure's
 * picture and three buttons, and a tween that moves the whole panel. The returned component ties
 * them together: it holds the label, is the target of the buttons and is told when the tween ends.
 */
#include "content/scenes/death_menu_screen.hpp"

#include "content/scenes/drawing_picture.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/screens/menus/ui_death_menu.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

const Color& kInkText = kMenuInk;

}  // namespace

game::UIDeathMenu& AddDeathMenu(engine::SceneObject& uiRoot) {
    auto& menu = AddPaperPanel(uiRoot, "DeathMenu", {0, 0}, 760, 470, 80).sceneObject();
    auto& message = AddLabel(menu, "DeathMessage", "", {0, 180}, 36);
    message.depth = 82;
    message.width = 700;
    message.SetColor(kInkText);

    // The picture of the dying figure, on a paper of its own.
    AddDrawingPicture(menu, {"Figure", kDeathFigureTexturePath, {0, 20}, 250, 83, 200000, 4.2f});

    // Slides down from above the tallest screen and back up.
    const Vector3 shown = menu.transform().localPosition();
    // Both ends of the slide come from the resting place, which is therefore read before the panel
    // is moved away from it.
    auto& slide = menu.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown + Vector3(0, 1000, 0);
        t.to = shown;
        t.duration = 0.35f;
    });
    // Parks the panel at the slide's start, so that it does not show at rest before the tween
    // runs.
    menu.transform().SetLocalPosition(shown + Vector3(0, 1000, 0));
    auto& deathMenu =
        menu.AddWith<game::UIDeathMenu>([&](game::UIDeathMenu& m) { m.deathMessage = &message; });
    AddPaperButton(menu, "Continue", "Continue", {-240, -170}, 220, 82, deathMenu, "Continue");
    AddPaperButton(menu, "LevelSelect", "LevelSelect", {0, -170}, 220, 82, deathMenu, "LevelSelect");
    AddPaperButton(menu, "TitleScreen", "TitleScreenButton", {240, -170}, 220, 82, deathMenu, "TitleScreen");
    // Hooked up here because the tween is made before the component it reports to.
    slide.onFinished.calls.push_back({&deathMenu, "TweenFinished", {}});

    return deathMenu;
}

}  // namespace content
