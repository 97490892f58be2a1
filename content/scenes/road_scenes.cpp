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

void BuildLoadingScreen(engine::Scene& scene) {
    auto& camera = AddMainCamera(scene, kPaper);

    auto& ground = scene.Create("Ground");
    ground.transform().SetPosition({0.0f, -1.5f, 0.0f});
    ground.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    ground.transform().SetLocalScale({40.0f, 12.0f, 1.0f});
    ground.Add<engine::MeshFilter>().SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    auto& groundRenderer = ground.Add<engine::MeshRenderer>();
    groundRenderer.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", engine::Color::white()));

    auto& ui = AddInterfaceRoot(scene, "LoadingScreen UI");
    auto& title = AddLabel(ui, "ChapterTitle", "", {0.0f, 220.0f}, 44);
    auto& bar = AddProgressBar(ui, "LoadingBar", {0.0f, -280.0f}, 700, 28);

    auto& stickman = scene.Create("Stickman");
    stickman.transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto& drawing = stickman.AddWith<game::UIDrawing>([](game::UIDrawing& d) {
        d.loadDrawingOnStart = true;
        d.loadSelected = true;
        d.drawingTypeToLoad = game::DrawingType::Stickman;
    });

    scene.Create("SceneLoadManager").AddWith<game::SceneLoadManager>([&](game::SceneLoadManager& m) {
        m.slider = &bar;
        m.label = &title;
        m.ground = &groundRenderer;
        m.mainCamera = &camera;
        m.stickman = &drawing;
        // Ground and sky per chapter, darker as the story goes on.
        for (int i = 0; i < 10; ++i) {
            float t = static_cast<float>(i) / 9.0f;
            m.levelObjects.emplace_back();
            m.levelGroundColors.emplace_back(0.45f - 0.25f * t, 0.7f - 0.4f * t, 0.35f - 0.1f * t, 1.0f);
            m.levelSkyColors.emplace_back(0.75f - 0.6f * t, 0.88f - 0.7f * t, 0.98f - 0.6f * t, 1.0f);
        }
        m.levelSelectGroundColor = engine::Color(0.55f, 0.45f, 0.3f, 1.0f);
        m.levelSelectSkyColor = engine::Color(0.35f, 0.3f, 0.5f, 1.0f);
        m.introGroundColor = engine::Color(0.85f, 0.85f, 0.8f, 1.0f);
        m.introSkyColor = kPaper;
        m.sketchbookLevelGroundColor = engine::Color(0.8f, 0.75f, 0.6f, 1.0f);
        m.sketchbookLevelSkyColor = engine::Color(0.2f, 0.2f, 0.25f, 1.0f);
    });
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
    scenes.Register("LoadingScreen", 2, BuildLoadingScreen);
    scenes.Register("Intro", 3, BuildIntro);
    scenes.Register(kTitleScreenScene, 4, BuildTitleScreen);
    RegisterLevelSelect(scenes);
    RegisterCredits(scenes);
    // The title screen's credits: the same book, reached from the title rather than the story's end.
    scenes.Register(kCreditsNoEndingScene, -1, BuildCredits);
    scenes.Register("GameScreen", 6, BuildGameScreen);
}

}  // namespace content
