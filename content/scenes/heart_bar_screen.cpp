/*
 * Builds the heart bar, its refill button and the refill panel as interface objects, then hands
 * pointers to them to one UIHeartBar component. The heart pictures are made once under a
 * switched-off parent and serve the bar as templates. The panel is built while the bar is being
 * filled in, because it reads the bar's heart and stores its label and buttons back into the bar.
 * Clicks reach the bar by method name, so renaming one of those methods means changing the strings
 * here too.
 */
#include "content/scenes/heart_bar_screen.hpp"

#include "content/pictures/interface_atlas.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/anim/tween_scale.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/screens/ui_heart_bar.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// The bar's rectangle and the refill button's place are worked out from these: 12 + 5 * 46 = 242
// wide and 12 + 2 * 42 = 96 high.
constexpr int kHeartWidth = 46, kHeartHeight = 42;
const Color& kInkText = kMenuInk;

// A heart-sized picture from the atlas that pulses (grows and settles back) when its tween is played.
engine::UISprite& HeartPicture(engine::SceneObject& parent, const char* name, engine::UIAtlas& atlas,
                               const char* sprite, int depth) {
    auto& picture = AddPanel(parent, name, {0, 0}, kHeartWidth, kHeartHeight, Color::white(), depth);
    picture.atlas = &atlas;
    picture.spriteName = sprite;
    picture.sceneObject().AddWith<engine::TweenScale>([](engine::TweenScale& t) {
        t.from = Vector3(1.3f, 1.3f, 1.0f);
        t.to = Vector3(1.0f);
        t.duration = 0.3f;
    });
    // Left off so that nothing pulses on its own; the tween has to be enabled to play.
    picture.sceneObject().Get<engine::TweenScale>()->SetEnabled(false);
    return picture;
}

// Expects bar.heart to be set already. Fills in the bar's guide label and three buttons, and
// returns the panel switched off for the caller to store.
engine::SceneObject& RefillPanel(engine::SceneObject& uiRoot, game::UIHeartBar& bar) {
    auto& panel = AddPaperPanel(uiRoot, "HeartFillAdPanel", {0, 0}, 640, 330, 80).sceneObject();
    auto& icon = AddPanel(panel, "Heart", {0, 100}, 84, 78, Color::white(), 82);
    icon.atlas = bar.heart->atlas;
    icon.spriteName = "heart_refill";
    auto& guide = AddLabel(panel, "Guide", "", {0, 10}, 28);
    guide.depth = 82;
    guide.width = 580;
    guide.height = 90;
    guide.SetColor(kInkText);
    bar.adGuideText = &guide;
    // Decline covers x -270 to -30 and Confirm 30 to 270, while OK covers -100 to 100 and overlaps
    // both, so OK has to be shown in place of the pair, not beside it.
    bar.declineButton =
        &AddPaperButton(panel, "Decline", "NoThanks", {-150, -100}, 240, 82, bar, "HideHeartFillPanel");
    bar.confirmButton =
        &AddPaperButton(panel, "Confirm", "WatchVideo", {150, -100}, 240, 82, bar, "ShowFillHeartAd");
    bar.okButton = &AddPaperButton(panel, "OK", "OK", {0, -100}, 200, 82, bar, "HideHeartFillPanel");
    // Slides down from above the tallest screen and back.
    const Vector3 shown = panel.transform().localPosition();
    panel.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown + Vector3(0, 1000, 0);
        t.to = shown;
        t.duration = 0.3f;
    });
    // Moved to the tween's starting point, so the panel does not appear in its final place before
    // the slide begins. The resting place was read above, before this move.
    panel.transform().SetLocalPosition(shown + Vector3(0, 1000, 0));
    panel.SetActive(false);
    return panel;
}

}  // namespace

// Returns the bar with its references set and its refill panel hidden. uiRoot must already belong
// to a scene, because the scene supplies the atlas, the texts and the template object.
game::UIHeartBar& AddHeartBar(engine::SceneObject& uiRoot) {
    engine::Scene& scene = *uiRoot.scene();
    engine::UIAtlas& atlas = AddInterfaceAtlas(scene);
    engine::Localization& text = engine::Localization::Of(scene.world());

    auto& corner = AddAnchoredGroup(uiRoot, "TopLeftSide", engine::UIAnchorSide::TopLeft, {24, -20});
    // The bar's rectangle, which the hearts hang off: five hearts across, two rows down.
    auto& barSprite = AddPanel(corner, "HeartBar", {0, 0}, 12 + 5 * kHeartWidth, 12 + 2 * kHeartHeight,
                               Color(1, 1, 1, 0), 30);
    // Hanging the rectangle from its top left corner makes child positions count right and down
    // from there: the refill button's centre is at x 12 + 230 + 50 = 292, so its left edge at 260
    // clears the bar's 242. The panel colour has zero alpha, so the rectangle itself is not seen.
    barSprite.pivot = engine::UIPivot::TopLeft;
    engine::SceneObject& barObject = barSprite.sceneObject();

    auto& templates = scene.Create("HeartTemplates");
    templates.transform().SetParent(&barObject.transform(), false);
    auto& frame = HeartPicture(templates, "HeartContainer", atlas, "heart_container", 31);
    auto& heart = HeartPicture(templates, "Heart", atlas, "heart", 32);
    // A filled sprite can be drawn in part, from one side to the other, which allows a partial
    // heart; its container sits one depth lower and shows behind it.
    heart.type = engine::UISpriteType::Filled;
    heart.fillDirection = engine::UIFillDirection::Horizontal;

    // The refill button to the right of the hearts, its cooldown fill a pencil shade over it.
    auto& button = AddPaperPanel(barObject, "FillHeartsButton", {12 + 5 * kHeartWidth + 50, -42}, 64, 64, 31)
                       .sceneObject();
    auto& icon = AddPanel(button, "Icon", {0, 0}, 52, 52, Color::white(), 33);
    icon.atlas = &atlas;
    icon.spriteName = "heart_refill";
    // Must come before the bar looks up this object's UIButton below, since Get can only find a
    // component that has been added.
    MakePressable(button);
    auto& cooldown = AddPanel(button, "Cooldown", {0, 0}, 64, 64, Color(0.15f, 0.15f, 0.18f, 0.35f), 34);
    cooldown.type = engine::UISpriteType::Filled;
    cooldown.fillDirection = engine::UIFillDirection::Radial360;
    // Hidden at the start, so the button looks ready until the cooldown fill is switched on.
    cooldown.sceneObject().SetActive(false);

    auto& bar = barObject.AddWith<game::UIHeartBar>([&](game::UIHeartBar& b) {
        b.heart = &heart;
        b.heartContainer = &frame;
        b.fillHeartsButton = button.Get<engine::UIButton>();
        b.fillHeartsFG = &cooldown;
        // The three messages are looked up once, while the screen is being built.
        b._refillDialogText = text.Get("HeartRefillQuestion");
        b._adCompleteText = text.Get("HeartRefillDone");
        b._adFailedText = text.Get("HeartRefillFailed");
        // Keep this after the heart assignment: RefillPanel reads the atlas through b.heart.
        b.fillHeartAdPanel = &RefillPanel(uiRoot, b);
    });
    BindClick(button, bar, "ShowHeartFillPanel");
    // Switching off the parent hides both templates at once. The bar still points at them, so they
    // must not be destroyed while it is in use.
    templates.SetActive(false);
    return bar;
}

}  // namespace content
