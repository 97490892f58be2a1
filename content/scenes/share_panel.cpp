/*
 * Builds the share sheet as one paper panel with two groups on it, the offer and the success
 * message, of which only the offer starts active. The SteamShareCanvas component on the panel gets
 * both groups and the link label, and the two buttons are bound to it afterwards.
 */
#include "content/scenes/share_panel.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/text_localize.hpp"
#include "game/screens/desktop/steam_share_canvas.hpp"

namespace content {

namespace {

using engine::Vector2;

constexpr int kDepth = 90;  // above the sketchbook, which stays open behind it

// An empty key means the text is filled in at run time, so no TextLocalize is added. The link line
// is built that way.
engine::UILabel& InkLine(engine::SceneObject& parent, const char* name, const char* key, Vector2 at, int size,
                         int width) {
    auto& label = AddLabel(parent, name, key, at, size);
    label.depth = kDepth + 4;
    label.width = width;
    label.SetColor(kMenuInk);
    if (*key) label.sceneObject().Add<game::TextLocalize>();
    return label;
}

// An empty object under the panel, so that all the lines in it can be shown or hidden with one
// SetActive.
engine::SceneObject& Group(engine::SceneObject& parent, const char* name) {
    auto& group = parent.scene()->Create(name);
    group.transform().SetParent(&parent.transform(), false);
    return group;
}

}  // namespace

game::SteamShareCanvas& AddSharePanel(engine::SceneObject& uiRoot) {
    auto& panel = AddPaperPanel(uiRoot, "SteamShareCanvas", {0, 0}, 760, 380, kDepth).sceneObject();
    auto& offer = Group(panel, "SharePanel");
    InkLine(offer, "Title", "SharePanelTitle", {0, 140}, 34, 700);
    InkLine(offer, "Copied", "SharePanelCopied", {0, 90}, 22, 700);
    auto& text = InkLine(offer, "ShareLink", "", {0, 10}, 24, 680);
    // The length of the share text is not known here, so the label grows in height instead of
    // being held to a fixed one.
    text.overflow = engine::UILabelOverflow::ResizeHeight;
    auto& success = Group(panel, "SuccessPanel");
    InkLine(success, "Done", "SharePanelDone", {0, 40}, 34, 700);
    success.SetActive(false);

    auto& canvas = panel.AddWith<game::SteamShareCanvas>([&](game::SteamShareCanvas& c) {
        c.shareLink = &text;
        c.sharePanel = &offer;
        c.successPanel = &success;
        c.content = &offer;
    });
    // Both buttons hang on the panel, not on the offer group, so they stay when the offer is
    // hidden.
    AddPaperButton(panel, "OpenLink", "SharePanelOpen", {-150, -130}, 300, kDepth + 2, canvas, "ShareLink");
    AddPaperButton(panel, "Close", "SharePanelClose", {190, -130}, 220, kDepth + 2, canvas, "Hide");
    return canvas;
}

}  // namespace content
