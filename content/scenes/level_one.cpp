#include "content/scenes/level_one.hpp"

#include "content/props/ink_prop.hpp"
#include "content/scenes/canvas_screen.hpp"
#include "content/scenes/level_blocks.hpp"
#include "content/scenes/level_kit.hpp"
#include "content/scenes/level_one_cutscene.hpp"
#include "content/scenes/level_quality.hpp"
#include "content/sounds/music_tracks.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/actors/damage_creature_trigger.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_messenger_trigger.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/messaging/messenger_constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/scenes/scene_loader.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace content {

namespace {

using engine::Vector3;

constexpr Vector3 kLevelSpawn{-12, 0, 6};

// A checkpoint the player activates by walking past it: a flag on a post.
void AddCheckpoint(engine::Scene& scene, Vector3 at) {
    auto& object = scene.Create("Checkpoint");
    object.transform().SetPosition(at);
    auto& zone = scene.Create("Checkpoint Zone");
    zone.transform().SetParent(&object.transform(), false);
    zone.transform().SetLocalPosition({0, 4, 0});
    zone.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({3, 10, 40});
        b.SetTrigger(true);
    });
    zone.Add<game::PlayerTrigger>();
    auto& look = scene.Create("Flag");
    look.transform().SetParent(&object.transform(), false);
    look.transform().SetLocalRotation(engine::Quat::Euler({35, 0, 0}));
    AddInkStroke(look, {{0, 0, 0}, {0.04f, 3, 0}, {0, 6, 0}}, kLevelInk, 0.18f);
    const std::vector<Vector3> flag{{0, 6, 0}, {2.4f, 5.3f, 0}, {0, 4.5f, 0}, {0, 6, 0}};
    AddInkFill(look, flag, engine::Color(0.85f, 0.35f, 0.3f, 1));
    AddInkStroke(look, flag, kLevelInk, 0.14f);
    object.Add<game::Checkpoint>();
}

// A hole between two grounds from x0 to x1: a figure that drops in is killed by the hazard just
// under the rim, and further down it is told to fall through, out of sight.
void AddFallHole(engine::Scene& scene, float x0, float x1) {
    const float mid = (x0 + x1) / 2, width = x1 - x0 - 0.4f;
    auto& hazard = scene.Create("Fall Hole Hazard");
    hazard.transform().SetPosition({mid, -4, 10});
    hazard.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.SetSize({width, 4, 60});
        b.SetTrigger(true);
    });
    hazard.AddWith<game::DamageCreatureTrigger>([](game::DamageCreatureTrigger& t) { t.damage = 100; });
    auto& drop = scene.Create("Fall Hole");
    drop.transform().SetPosition({mid, -8, 10});
    drop.AddWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.SetSize({width, 4, 60});
        b.SetTrigger(true);
    });
    drop.AddWith<game::PlayerMessengerTrigger>([](game::PlayerMessengerTrigger& t) {
        t.key = game::MessengerConstants::KeyPlayer;
        t.message = game::MessengerConstants::MessageFallHole;
        t.singleFire = false;
    });

    // Its look: a dark wash down in the hole, hatched, under an inked rim on both sides. It lies
    // flat, like the ground's look (its y runs toward the camera).
    auto& look = scene.Create("Fall Hole Look");
    look.transform().SetPosition({mid, -1.1f, 0});
    look.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    const float h = (x1 - x0) / 2;
    AddInkFill(look, {{-h, -40, 0}, {h, -40, 0}, {h, 46, 0}, {-h, 46, 0}},
               engine::Color(0.42f, 0.38f, 0.35f, 1));
    for (int i = 0; i < 16; ++i) {
        const float y = -36 + 5 * static_cast<float>(i);
        AddInkStroke(look, {{-h + 1, y, -0.01f}, {h - 1, y + 3, -0.01f}}, kLevelInk, 0.12f);
    }
    for (const float x : {x0, x1}) {
        auto& rim = scene.Create("Fall Hole Rim");
        rim.transform().SetPosition({x, 0.03f, 0});
        rim.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        AddInkStroke(rim, {{0, -40, 0}, {0.15f, -10, 0}, {-0.1f, 20, 0}, {0, 46, 0}}, kLevelInk, 0.22f);
    }
}

}  // namespace

engine::Camera& AddPlayableBasics(engine::Scene& scene, bool intro, Vector3 spawn) {
    scene.Create("Messenger").Add<game::Messenger>();
    engine::Camera& camera = AddLevelCamera(scene, spawn + Vector3(0, 13, -22));
    scene.Create("GameScreenLoader").Add<game::GameScreenLoader>();
    AddDrawingCanvas(scene, intro);
    auto& start = scene.Create("PlayerSpawn");
    start.tag = "PlayerSpawn";
    start.transform().SetPosition(spawn);
    if (!intro) {
        // The spawn is the first respawn point.
        start.Add<game::Checkpoint>();
        scene.Create("RespawnManager").Add<game::RespawnManager>();
    }
    return camera;
}

namespace {

void BuildLevelOne(engine::Scene& scene) {
    AddPlayableBasics(scene, false, kLevelSpawn);
    AddGround(scene, "Ground", -40, 44);
    AddGround(scene, "Ground Beyond", 56, 110);
    AddFallHole(scene, 44, 56);
    BuildLevelOneBlocks(scene);
    // The pickaxe's pencil lies on the way to the first rock.
    AddPencil(scene, "Pickaxe Pencil", game::DrawingType::Pickaxe, {-5, 1.4f, 6},
              engine::Color(0.55f, 0.75f, 0.95f, 1), 0);
    AddRock(scene, "Rock", {4, 0, 6});
    game::ChoppableRock& rockTwo = AddRock(scene, "Rock Two", {18, 0, 8});
    AddRock(scene, "Rock Three", {30, 0, 5});
    AddCheckpoint(scene, {36, 0, 6});
    // A look along the rocks as the level opens; the camera pulls out before the gap in the ground.
    AddOpeningPan(scene, rockTwo.transform(), {-1, 1.6f, -2});
    AddZoomZone(scene, {39, 0, 6}, 6, game::ZoomLevel::Near, 3);
    // The far end of the ground fades into the paper; the quality manager picks the shaders of the
    // ground on both sides of the hole and of that haze.
    AddQualityManager(scene, {"Ground Tiles", "Ground Beyond Tiles"}, &AddFog(scene, -40, 110, 38));
    game::Player& player = AddPlayer(scene, kLevelSpawn + Vector3(0, 7, 0));
    AddLevelOneCutscene(scene, player.transform(), 10, rockTwo.transform().position());
    AddTownsperson(scene, game::StickmanType::Miner, {-9, 7, 15});
    AddMusic(scene, {{"Level1Calm", game::MusicQueue::Calm, true},
                     {"Level1Adventure", game::MusicQueue::Adventure, true},
                     {"Level1Combat", game::MusicQueue::Combat}});
}

}  // namespace

void RegisterLevelOne(engine::SceneManager& scenes) { scenes.Register(kLevelOneScene, 7, BuildLevelOne); }

}  // namespace content
