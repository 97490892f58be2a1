/*
 * Builds the offer panel from the outside in: the paper, then its labels, stamp and picture, and
 * last the game::UIReceiveDrawingScreen component that gets pointers to them. The buttons that
 * call the component are bound after it exists, and are then sorted into its two lists, mainUI and
 * preSketchbookUI. Those pointers refer to children of the same panel.
 */
#include "content/scenes/receive_drawing_screen.hpp"

#include "content/pictures/interface_atlas.hpp"
#include "content/scenes/drawing_picture.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/sounds/music_tracks.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/ui_receive_drawing_screen.hpp"

namespace content {

namespace {

using engine::Vector2;

// The paper lies at 86, its contents at 88 and the label of the keep button at 90.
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
    auto& header = InkText(panel, "Header", {20, 190}, 32, 600);
    // The stamp in the corner: tan for a drawing from a friend, blue for one from the makers.
    auto& stamp = AddPanel(panel, "Stamp", {-318, 190}, 64, 64, engine::Color::white(), kDepth + 2);
    stamp.atlas = &AddInterfaceAtlas(*uiRoot.scene());
    stamp.spriteName = game::UIReceiveDrawingScreen::kReceivedSprite;
    game::UIDrawing& preview = AddDrawingPicture(
        panel, {"ReceivedPicture", kReceivedDrawingTexturePath, {-170, 15}, 250, kDepth + 2, 300000, 4.2f});
    auto& name = InkText(panel, "DrawingName", {160, 55}, 40, 320);
    auto& kind = InkText(panel, "DrawingKind", {160, -10}, 26, 320);

    auto& keep = AddPaperPanel(panel, "Confirm", {-110, -185}, 440, 64, kDepth + 2).sceneObject();
    MakePressable(keep);
    // Beside the button rather than on it: in the hint the same line says where the drawing waits.
    auto& confirm = InkText(panel, "ConfirmLabel", {-110, -185}, 24, 420);
    // InkText left this label at 88, the same depth as the button's paper, so it is raised to 90
    // to be drawn on top.
    confirm.depth = kDepth + 4;

    AddSlideFromAbove(panel, 900, 0.3f);
    auto& screen = panel.AddWith<game::UIReceiveDrawingScreen>([&](game::UIReceiveDrawingScreen& s) {
        s.headerLabel = &header;
        s.nameLabel = &name;
        s.kindLabel = &kind;
        s.confirmLabel = &confirm;
        s.preview = &preview;
        s.background = &stamp;
        s.heySound = HeyChime();
    });
    // The click needs the screen component as its target, so it can only be bound here, although
    // the button was built earlier.
    BindClick(keep, screen, "Confirm");
    auto& decline =
        AddPaperButton(panel, "Decline", "NoThanks", {230, -185}, 200, kDepth + 2, screen, "Decline");
    auto& close = AddPaperButton(panel, "CloseHint", "ReceivedDrawingClose", {230, -185}, 200, kDepth + 2,
                                 screen, "ClosePresketchbookUI");
    // The close button takes the very place of the decline button, {230, -185}, so the two must
    // not be active together; this one starts hidden.
    close.SetActive(false);
    // The confirm label is in neither list, so switching the lists leaves it alone.
    screen.mainUI = {&keep, &decline};
    screen.preSketchbookUI = {&close};
    return screen;
}

}  // namespace content
