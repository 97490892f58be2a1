#include "content/scenes/death_menu_screen.hpp"

#include <memory>

#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/menus/ui_death_menu.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kFigurePixels = 256;
const Color& kInkText = kMenuInk;

std::shared_ptr<engine::RenderTexture> FigureTexture(engine::World& world) {
    auto& resources = world.resources();
    if (auto known = std::dynamic_pointer_cast<engine::RenderTexture>(
            resources.Load<engine::Texture>(kDeathFigureTexturePath)))
        return known;
    auto texture = std::make_shared<engine::RenderTexture>(kFigurePixels, kFigurePixels);
    resources.Register<engine::Texture>(kDeathFigureTexturePath, texture);
    return texture;
}

// The figure and its camera stand far below the interface, at a size in world units, so that no level
// camera sees them; they move with the menu, so the picture stays the same while it slides.
void FigureStage(engine::SceneObject& menu) {
    engine::Scene& scene = *menu.scene();
    auto& stage = scene.Create("FigureStage");
    stage.transform().SetParent(&menu.transform(), false);
    stage.transform().SetLocalPosition({0, -200000, 0});
    stage.transform().SetLocalScale(Vector3(360));

    auto& figure = scene.Create("DyingFigure");
    figure.layer = game::LayerConstants::UI3D;
    figure.transform().SetParent(&stage.transform(), false);
    figure.Add<game::UIDrawing>();

    auto& camera = scene.Create("FigureCamera");
    camera.transform().SetParent(&stage.transform(), false);
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddWith<engine::Camera>([&](engine::Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 4.2f;
        c.cullingMask = 1 << game::LayerConstants::UI3D;
        c.backgroundColor = Color(1, 1, 1, 0);
        c.depth = -20;
        c.targetTexture = FigureTexture(scene.world());
    });
}

}  // namespace

game::UIDeathMenu& AddDeathMenu(engine::SceneObject& uiRoot) {
    engine::Scene& scene = *uiRoot.scene();
    auto& menu = AddPaperPanel(uiRoot, "DeathMenu", {0, 0}, 760, 470, 80).sceneObject();
    auto& message = AddLabel(menu, "DeathMessage", "", {0, 180}, 36);
    message.depth = 82;
    message.width = 700;
    message.SetColor(kInkText);

    // The picture of the dying figure, on a paper of its own.
    auto& picture = AddPanel(menu, "Figure", {0, 20}, 250, 250, Color::white(), 83);
    auto& atlas = scene.Create("DeathFigureAtlas").AddWith<engine::UIAtlas>([](engine::UIAtlas& a) {
        a.texture = kDeathFigureTexturePath;
    });
    atlas.transform().SetParent(&menu.transform(), false);
    picture.atlas = &atlas;
    FigureStage(menu);

    // Slides down from above the tallest screen and back up.
    const Vector3 shown = menu.transform().localPosition();
    auto& slide = menu.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown + Vector3(0, 1000, 0);
        t.to = shown;
        t.duration = 0.35f;
    });
    menu.transform().SetLocalPosition(shown + Vector3(0, 1000, 0));
    auto& deathMenu =
        menu.AddWith<game::UIDeathMenu>([&](game::UIDeathMenu& m) { m.deathMessage = &message; });
    AddPaperButton(menu, "Continue", "Continue", {-240, -170}, 220, 82, deathMenu, "Continue");
    AddPaperButton(menu, "LevelSelect", "LevelSelect", {0, -170}, 220, 82, deathMenu, "LevelSelect");
    AddPaperButton(menu, "TitleScreen", "TitleScreenButton", {240, -170}, 220, 82, deathMenu, "TitleScreen");
    slide.onFinished.calls.push_back({&deathMenu, "TweenFinished", {}});

    return deathMenu;
}

}  // namespace content
