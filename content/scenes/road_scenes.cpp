#include "content/scenes/road_scenes.hpp"

#include <string>

#include "content/scenes/canvas_screen.hpp"
#include "content/scenes/credits.hpp"
#include "content/scenes/death_menu_screen.hpp"
#include "content/scenes/heart_bar_screen.hpp"
#include "content/scenes/in_level_screen.hpp"
#include "content/scenes/letterbox_bars.hpp"
#include "content/scenes/level_one.hpp"
#include "content/scenes/level_select.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/sketchbook_screen.hpp"
#include "content/scenes/title_screen.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_anchor.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/loading/scene_load_manager.hpp"
#include "game/screens/ui_heart_bar.hpp"
#include "game/screens/ui_save_notice.hpp"
#include "game/startup/first_scene_picker.hpp"
#include "game/startup/startup.hpp"

namespace content {

namespace {
const engine::Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};

}  // namespace

// The notice that tells the player about a save that failed or a damaged one kept aside: a strip of
// paper that slides down from the top edge. Built with the start-up scene, it stays for the run.
void AddSaveNotice(engine::Scene& scene) {
    auto& ui = AddInterfaceRoot(scene, "SaveNotice");
    auto& top =
        AddAnchoredGroup(ui, "Top", engine::UIAnchorSide::Top, {0.0f, -130.0f});  // below a screen's title
    constexpr int kDepth = 900;  // above every screen's own interface
    auto& panel = AddPaperPanel(top, "Panel", {0.0f, 0.0f}, 820, 64, kDepth).sceneObject();
    auto& label = AddLabel(panel, "Message", "", {0.0f, 0.0f}, 26);
    label.depth = kDepth + 2;
    label.width = 800;
    label.SetColor(kMenuInk);
    AddSlideFromAbove(panel, 160, 0.3f);
    ui.AddWith<game::UISaveNotice>([&](game::UISaveNotice& n) {
        n.panel = &panel;
        n.label = &label;
    });
}

void BuildStartUp(engine::Scene& scene) {
    AddMainCamera(scene, kPaper);
    AddSaveNotice(scene);
    scene.Create("StartUp").Add<game::Startup>();
    // The expansion's running state, kept for the whole run like the start-up object.
    scene.Create("DLCManager").Add<game::DLCManager>();
    // On its own object: a second copy of the start-up object removes itself, and the picker must
    // still open the first scene after such a load.
    scene.Create("FirstScenePicker").Add<game::FirstScenePicker>();
}

void BuildGameScreen(engine::Scene& scene) {
    auto& ui = AddInterfaceRoot(scene, "GameScreen");
    auto& bar = AddHeartBar(ui);
    AddCanvasScreen(ui);
    AddDeathMenu(ui);
    const InLevelScreenParts parts = AddInLevelScreen(ui);
    AddLetterbox(ui);
    const SketchbookParts book = AddSketchbook(ui);
    ui.AddWith<game::GameScreen>([&](game::GameScreen& s) {
        s.heartBar = &bar;
        ConnectInLevelScreen(parts, s);
        ConnectSketchbook(book, s);
    });
}

void RegisterRoadScenes(engine::SceneManager& scenes) {
    scenes.Register("StartUp", 1, BuildStartUp);
    scenes.Register(kTitleScreenScene, 4, BuildTitleScreen);
    RegisterLevelSelect(scenes);
    RegisterCredits(scenes);
    // The title screen's credits: the same book, reached from the title rather than the story's end.
    scenes.Register(kCreditsNoEndingScene, -1, BuildCredits);
    scenes.Register("GameScreen", 6, BuildGameScreen);
}

}  // namespace content
