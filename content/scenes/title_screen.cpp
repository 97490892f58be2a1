#include "content/scenes/title_screen.hpp"

#include <cmath>
#include <utility>

#include "content/props/ink_prop.hpp"
#include "content/scenes/in_level_screen.hpp"
#include "content/scenes/receive_drawing_screen.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/quality/frame_rate_counter.hpp"
#include "game/core/quality/quality_manager.hpp"
#include "game/core/text_localize.hpp"
#include "game/interface/ui_sound_controller.hpp"
#include "game/screens/title/new_game_menu.hpp"
#include "game/screens/title/title_screen_figures.hpp"
#include "game/screens/title/title_screen_manager.hpp"
#include "game/screens/title/ui_log_in_button.hpp"

namespace content {

namespace {
using engine::Color;

const Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};
const Color& kInk = kMenuInk;

engine::UILabel& InkText(engine::SceneObject& parent, const char* name, const char* text, engine::Vector2 at,
                         int size, bool localize) {
    auto& label = AddLabel(parent, name, text, at, size);
    label.SetColor(kInk);
    label.depth = 10;
    if (localize) label.sceneObject().Add<game::TextLocalize>();
    return label;
}

// A panel waits above the screen and slides down to where it was built.
void SlideDown(engine::SceneObject& panel) {
    const engine::Vector3 shown = panel.transform().localPosition();
    auto& tween = panel.AddWith<engine::TweenPosition>([&](engine::TweenPosition& t) {
        t.from = shown + engine::Vector3{0, 800, 0};
        t.to = shown;
        t.duration = 0.3f;
    });
    tween.SetFactor(0);
}

// The new-game question: the warning over yes and no. Built switched on so that it sets itself up;
// the title screen hides it.
void AddNewGameMenu(engine::SceneObject& ui, game::TitleScreenManager& manager) {
    auto& panel = AddPaperPanel(ui, "NewGameMenu", {0, 0}, 640, 320, 80).sceneObject();
    panel.SetActive(false);
    auto& warning = InkText(panel, "Warning", "", {0, 60}, 28, false);
    warning.width = 560;
    warning.depth = 82;
    SlideDown(panel);
    auto& menu = panel.AddWith<game::NewGameMenu>([&](game::NewGameMenu& m) { m.newGameWarning = &warning; });
    AddPaperButton(panel, "Yes", "Yes", {-150, -80}, 240, 82, menu, "NewGame");
    AddPaperButton(panel, "No", "No", {150, -80}, 240, 82, manager, "HideNewGameMenu");
    panel.SetActive(true);
}

// The game service's corner: the log-in button (its label set by the sign-in state, so not a
// localised key), the achievements button (a star) under its right end, and the hourglass beside the
// star while a sign-in runs: clear of the game's name on every screen shape. The title screen takes away what
// the platform's service does not offer.
void AddSignInCorner(engine::SceneObject& ui, game::TitleScreenManager& manager) {
    auto& corner = AddAnchoredGroup(ui, "SignInCorner", engine::UIAnchorSide::TopRight, {-130, -56});
    auto& login = AddPaperPanel(corner, "LogInButton", {0, 0}, 200, 64, 20).sceneObject();
    auto& label = AddLabel(login, "Label", "", {0, 0}, 26);
    label.depth = 22;
    label.width = 188;
    label.SetColor(kInk);
    MakePressable(login);
    auto& button = login.Add<game::UILogInButton>();
    BindClick(login, button, "OnClick");

    auto& achievements = AddPaperPanel(corner, "AchievementsButton", {64, -84}, 72, 72, 20).sceneObject();
    auto& star = AddLabel(achievements, "Star", "\u2605", {0, 2}, 44);
    star.depth = 22;
    star.width = 64;
    star.SetColor(kInk);
    MakePressable(achievements);

    auto& spinner = AddLabel(corner, "Spinner", "\u231B", {-10, -84}, 40);
    spinner.depth = 22;
    spinner.SetColor(kInk);
    spinner.sceneObject().SetActive(false);

    manager.loginButton = &button;
    manager.achievementButton = achievements.Get<engine::UIButton>();
    manager.spinner = &spinner.sceneObject();
}

// A figure's stand: the drawing is put on it when the screen starts.
template <class Figure>
Figure& AddFigure(engine::Scene& scene, const char* name, float x) {
    auto& stand = scene.Create(name);
    stand.transform().SetPosition({x, -0.2f, 0});
    stand.transform().SetLocalScale({0.55f, 0.55f, 1});
    return stand.Add<Figure>();
}

// One of the evil friend's parts, waiting switched off on the stand until the friend turns evil.
engine::Transform& EvilPart(engine::SceneObject& stand, const char* name) {
    auto& part = stand.scene()->Create(name);
    part.transform().SetParent(&stand.transform(), false);
    part.SetActive(false);
    return part.transform();
}

// The ink that holds the friend: glowing eyes, claws over the hands and a dark wash behind the body.
void AddEvilParts(game::TitleScreenFriend& figure) {
    auto& stand = figure.sceneObject();
    const Color glow{0.85f, 0.12f, 0.1f, 1.0f};
    const Color wash{0.7f, 0.64f, 0.74f, 1.0f};  // opaque: drawn alike headless and in a window
    for (auto [name, side] : {std::pair{"EvilEyeLeft", -1.0f}, std::pair{"EvilEyeRight", 1.0f}}) {
        auto& eye = EvilPart(stand, name);
        AddInkFill(eye.sceneObject(), WobblyLoop({0, 0, 0}, 0.7f, 0.45f, 10, side > 0 ? 2 : 5), glow);
        (side < 0 ? figure.evilEyeLeft : figure.evilEyeRight) = &eye;
    }
    for (auto [name, hand] : {std::pair{"EvilHandLeft", &figure.evilHandLeft},
                              std::pair{"EvilHandRight", &figure.evilHandRight}}) {
        auto& claw = EvilPart(stand, name);
        for (float a : {-0.5f, 0.0f, 0.5f})
            AddInkStroke(claw.sceneObject(), {{0, 0, 0}, {0.7f * std::sin(a), 0.7f * std::cos(a), 0}}, kInk,
                         0.12f);
        *hand = &claw;
    }
    auto& back = EvilPart(stand, "EvilBodyBack");
    AddInkFill(back.sceneObject(), WobblyLoop({0, -0.05f, 0}, 0.24f, 0.3f, 24, 7), wash);
    figure.evilBodyBack = &back;
}
}  // namespace

void BuildTitleScreen(engine::Scene& scene) {
    AddFlatCamera(scene, kPaper);
    AddFigure<game::TitleScreenStickman>(scene, "TitleStickman", -2.2f);
    AddEvilParts(AddFigure<game::TitleScreenFriend>(scene, "TitleFriend", 2.2f));

    auto& ui = AddInterfaceRoot(scene, "TitleScreen UI");
    auto& blocker = AddPanel(ui, "BlackBlocker", {0, 0}, 4000, 4000, Color(0.1f, 0.08f, 0.06f, 0.45f), 70);
    blocker.sceneObject().SetActive(false);
    auto& settings = AddSettingsMenu(ui);
    // At the automatic graphics level the quality manager steps by the measured frame rate, so it
    // needs the counter beside it as in a level.
    auto& quality = scene.Create("QualityManager");
    quality.Add<game::FrameRateCounter>();
    quality.Add<game::QualityManager>();
    scene.Create("UISoundController").Add<game::UISoundController>();

    InkText(ui, "Title", "FullTitle", {0, 250}, 64, true).width = 1100;
    auto& quest = InkText(ui, "FriendName", "", {0, 150}, 26, false);
    quest.width = 900;

    auto& manager = scene.Create("TitleScreenManager")
                        .AddWith<game::TitleScreenManager>([&](game::TitleScreenManager& m) {
                            m.friendName = &quest;
                            m.blackBlocker = &blocker.sceneObject();
                        });
    AddPaperButton(ui, "Continue", "Continue", {0, -175}, 300, 20, manager, "Continue");
    AddPaperButton(ui, "ReplayIntro", "ReplayIntro", {-340, -275}, 260, 20, manager, "ReplayIntro");
    AddPaperButton(ui, "Credits", "Credits", {0, -275}, 260, 20, manager, "Credits");
    AddPaperButton(ui, "Settings", "Settings", {340, -275}, 260, 20, manager, "ShowSettings");
    AddPaperButton(settings, "NewGame", "NewGame", {-190, -160}, 220, 82, manager,
                   "ShowNewGameMenuFromSettings");
    AddSettingsBack(settings, manager, "HideSettings", {60, -160});
    AddNewGameMenu(ui, manager);
    AddSignInCorner(ui, manager);
    AddReceiveDrawingScreen(ui);
}

}  // namespace content
