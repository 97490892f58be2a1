/*
 * One builder serves both demo scenes: it sets up a camera, the start-up and DLC objects, and a
 * component that does its work once, in OnStart. That component parses a text asset into a
 * DrawingData, passes it to the sharing service and then loads the scene named in nextScene.
 */
#include "content/scenes/received_drawing_demo.hpp"

#include <atomic>
#include <string>

#include "content/scenes/scene_kit.hpp"
#include "engine/object/component.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/expansion/dlc_manager.hpp"
#include "game/services/sharing_service.hpp"
#include "game/startup/startup.hpp"

namespace content {

namespace {

const engine::Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};

class ReceivedDrawingArrival : public engine::Component {
public:
    std::string nextScene;

    // Without the text asset it logs an error and returns before the load, so the demo stays on
    // its empty paper-coloured scene.
    void OnStart() override {
        auto text = world().resources().Load<engine::TextAsset>("DevStickmenData/DevStickman01");
        if (!text) {
            engine::Log::Error("No stand-in drawing to hand over");
            return;
        }
        game::SharingService& sharing = game::SharingService::instance();
        game::DrawingData drawing = game::JsonConvert::Parse<game::DrawingData>(text->text);
        // The name from the asset is overwritten before the hand-over, because the drawing is
        // moved away in the next statement.
        drawing.name = "Beret";
        sharing.Receive(std::move(drawing));
        game::SceneLoader::Load(nextScene);
    }
};

void BuildArrival(engine::Scene& scene, const char* nextScene) {
    AddMainCamera(scene, kPaper);
    scene.Create("StartUp").Add<game::Startup>();
    scene.Create("DLCManager").Add<game::DLCManager>();
    // nextScene starts as an empty string, so the builder has to fill it in for OnStart to have a
    // scene to load.
    scene.Create("ReceivedDrawingArrival").AddWith<ReceivedDrawingArrival>([&](ReceivedDrawingArrival& a) {
        a.nextScene = nextScene;
    });
}

}  // namespace

void RegisterReceivedDrawingDemos(engine::SceneManager& scenes) {
    scenes.Register(kReceivedDrawingDemoScene, -1,
                    [](engine::Scene& scene) { BuildArrival(scene, "Level 1"); });
    scenes.Register(kReceivedDrawingTitleDemoScene, -1,
                    [](engine::Scene& scene) { BuildArrival(scene, "TitleScreen"); });
}

}  // namespace content
