#include "content/scenes/receive_drawing_screen.hpp"

#include "content/scenes/drawing_picture.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"

namespace content {

namespace {

using engine::Vector2;

constexpr int kDepth = 86;

engine::UILabel& InkText(engine::SceneObject& parent, const char* name, Vector2 at, int size, int width) {
    auto& label = AddLabel(parent, name, "", at, size);
    label.depth = kDepth + 2;
    label.width = width;
    label.SetColor(kMenuInk);
    return label;
}

}  // namespace

game::UIReceiveDrawingScreen& AddReceiveDrawingScreen(engine::SceneObject& uiRoot) {
    auto& panel = AddPaperPanel(uiRoot, "ReceiveDrawingScreen", {0, 0}, 720, 480, kDepth).sceneObject();
    auto& header = InkText(panel, "Header", {0, 190}, 32, 660);
    game::UIDrawing& preview = AddDrawingPicture(
        panel, {"ReceivedPicture", kReceivedDrawingTexturePath, {-170, 15}, 250, kDepth + 2, 300000, 4.2f});
    auto& name = InkText(panel, "DrawingName", {160, 55}, 40, 320);
    auto& kind = InkText(panel, "DrawingKind", {160, -10}, 26, 320);

    auto& keep = AddPaperPanel(panel, "Confirm", {-110, -185}, 440, 64, kDepth + 2).sceneObject();
    auto& confirm = InkText(keep, "Label", {0, 0}, 24, 420);
    confirm.depth = kDepth + 4;
    MakePressable(keep);

    AddSlideFromAbove(panel, 900, 0.3f);
    auto& screen = panel.AddWith<game::UIReceiveDrawingScreen>([&](game::UIReceiveDrawingScreen& s) {
        s.headerLabel = &header;
        s.nameLabel = &name;
        s.kindLabel = &kind;
        s.confirmLabel = &confirm;
        s.preview = &preview;
    });
    BindClick(keep, screen, "Confirm");
    AddPaperButton(panel, "Decline", "NoThanks", {230, -185}, 200, kDepth + 2, screen, "Decline");
    return screen;
}

}  // namespace content
