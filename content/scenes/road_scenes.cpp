#include "content/scenes/road_scenes.hpp"

#include <string>

#include "content/scenes/canvas_screen.hpp"
#include "content/scenes/credits.hpp"
#include "content/scenes/level_one.hpp"
#include "content/scenes/level_select.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/title_screen.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_progress_bar.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/drawing/ui_drawing.hpp"
#include "game/screens/loading/scene_load_manager.hpp"

namespace content {

namespace {
const engine::Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};

}  // namespace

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

void RegisterRoadScenes(engine::SceneManager& scenes) {
    scenes.Register("LoadingScreen", 2, BuildLoadingScreen);
    scenes.Register("Intro", 3, BuildIntro);
    scenes.Register(kTitleScreenScene, 4, BuildTitleScreen);
    RegisterLevelSelect(scenes);
    RegisterCredits(scenes);
    // The title screen's credits: the same book, reached from the title rather than the story's end.
    scenes.Register(kCreditsNoEndingScene, -1, BuildCredits);
}

}  // namespace content
