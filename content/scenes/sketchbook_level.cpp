#include "content/scenes/sketchbook_level.hpp"

#include "content/scenes/level_kit.hpp"
#include "content/scenes/level_one.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/routine.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/screens/game_screen.hpp"

namespace content {

namespace {

constexpr engine::Vector3 kSpawn{0, 0, 6};

// The sketchbook lying in the room is not a pick-up of its own here: the room hands the book over a
// moment after it opens, as picking it up would, and opens it.
class FoundSketchbook : public engine::Component {
public:
    float delay = 1.5f;  // seconds of game time after the room opens

    void OnStart() override { StartRoutine(HandOver()); }

private:
    engine::Routine HandOver() {
        co_await engine::Seconds(delay);
        while (!game::GameScreen::instance) co_await engine::NextFrame();
        game::SaveGameManager& saves = game::SaveGameManager::instance();
        saves.saveData.sketchbookCollected = true;
        saves.SaveGameData();
        game::GameScreen::instance->ShowSketchbook(0);
    }
};

void BuildSketchbookLevel(engine::Scene& scene) {
    AddPlayableBasics(scene, false, kSpawn);
    AddGround(scene, "Ground", -24, 24);
    AddPlayer(scene, kSpawn + engine::Vector3(0, 7, 0));
    scene.Create("FoundSketchbook").Add<FoundSketchbook>();
}

}  // namespace

void RegisterSketchbookLevel(engine::SceneManager& scenes) {
    scenes.Register(kSketchbookLevelScene, -1, BuildSketchbookLevel);
}

}  // namespace content
