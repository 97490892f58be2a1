#include "content/scenes/figure_walk.hpp"

#include <cmath>
#include <vector>

#include "content/scenes/figure_walk_liquids.hpp"
#include "content/scenes/level_blocks.hpp"
#include "content/scenes/level_kit.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/speech/speech_bubble.hpp"
#include "game/actors/stickman.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kRockAt{7, 0, 6};
constexpr Vector3 kFigureStart{-9, 4, 6};
constexpr float kSayingTime = 4;
constexpr Vector3 kZoneAt{3.5f, 0, 6};  // where the figure stands to break the rock
constexpr Vector3 kRockLook{0, 1.6f, 0};

// Walks the figure to the rock (saying so) and sets it on the rock; once the figure is idle again, it swings
// again, until the rock breaks and crumbles.
class FigureWalkScript : public engine::Component {
public:
    engine::Ref<game::Stickman> figure;
    engine::Ref<game::InteractableDestructable> rock;

    // The body and the tool are made once the scene's objects are all created, as the drawing
    // manager makes them in play: each finds its rig when it is added. The camera is then placed
    // behind the figure, as the drawing manager does when it puts the player's figure in a level.
    void OnStart() override {
        if (game::MainCamera::instance) game::MainCamera::instance->SetPreset(1);
        if (!figure) return;
        PutOnFigureAndPickaxe(*figure);
        Aim();
        Say();
    }

    void OnFrame() override {
        if (!figure || !rock) return;
        if (rock->dead) return;  // the rock's look crumbles by itself
        if (figure->currentAction == game::StickmanAction::Idle && !figure->interactTarget()) Aim();
    }

private:
    // The figure says what it is about to do, for a few seconds, as it sets off.
    void Say() {
        game::SpeechBubble* bubble = figure->speechBubble.get();
        if (!bubble) return;
        bubble->SetTextKey("FigureWalkRock", 36);
        bubble->Show(kSayingTime);
    }

    void Aim() {
        if (!figure || !rock) return;
        figure->SetInteractTarget(rock.get());
        rock->SetTargeted(true);
        figure->WalkToPoint(Vector3(kRockAt.x - 3.5f, 0, kRockAt.z));
    }
};

void BuildFigureWalk(engine::Scene& scene) {
    AddLevelCamera(scene, {0, 13, -16});
    AddGround(scene, "Ground", -60, 60);
    BuildFigureWalkBlocks(scene);
    game::ChoppableRock& rock = AddRock(scene, "Rock", kRockAt);

    engine::World& world = scene.world();
    engine::SceneObject* figureObject = world.Instantiate(kStickmanPath, kFigureStart);
    if (!figureObject) return;
    figureObject->name = "Player";
    figureObject->tag = game::TagConstants::Player;
    auto* figure = figureObject->Get<game::Stickman>();

    scene.Create("Figure Walk Script").AddWith<FigureWalkScript>([&](FigureWalkScript& s) {
        s.figure = figure;
        s.rock = &rock;
    });
    BuildFigureWalkLiquids(scene, figure, &rock);
    // A look at the rock first; the camera pulls out while the figure stands at the rock.
    AddOpeningPan(scene, rock.transform(), kRockLook);
    AddZoomZone(scene, kZoneAt, 3.5f, game::ZoomLevel::Near, 3);
}

}  // namespace

void RegisterFigureWalk(engine::SceneManager& scenes) {
    scenes.Register(kFigureWalkScene, -1, BuildFigureWalk);
}

}  // namespace content
