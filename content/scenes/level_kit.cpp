/*
 * Builds the shared parts of a playable level directly in code, each function creating objects,
 * giving them colliders and game components, and drawing their look with ink fills and strokes.
 * AddPlayableBasics lays the base and has to run before AddPlayer, because the player registers
 * with the drawing manager made there. Rocks go through DressRock, which takes a breakable already
 * on its object and hangs the look, reach and tap box beneath it. PutOnFigureAndPickaxe comes
 * last, when the other objects exist.
 */
#include "content/scenes/level_kit.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/components/level_pieces.hpp"
#include "content/pictures/picture_files.hpp"
#include "content/props/ink_prop.hpp"
#include "content/scenes/canvas_screen.hpp"
#include "content/templates/speech_bubble_template.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/walk_target.hpp"
#include "game/cinematics/camera_zoom_zone.hpp"
#include "game/cinematics/main_camera.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/scenes/game_screen_loader.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/kinds/pickaxe_drawing.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/checkpoints/checkpoint.hpp"
#include "game/world/checkpoints/respawn_manager.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace content {

namespace {

using engine::Vector3;

constexpr engine::Color kGroundWash{0.90f, 0.86f, 0.76f, 1};
constexpr engine::Color kRockWash{0.72f, 0.70f, 0.68f, 1};
constexpr float kDegrees = 0.017453292f;

}  // namespace

std::vector<Vector3> Arc(Vector3 c, float r, float from, float to, int n) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= n; ++i) {
        // Both ends are included, so n steps give n + 1 points, and n has to be at least 1 because
        // it divides. From 0 to 90 degrees with n 2 the angles are 0, 45 and 90.
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) * kDegrees;
        pts.push_back(c + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    return pts;
}

game::DrawingData StrokeRecord(game::DrawingType type, const engine::Color& color,
                               const std::vector<std::vector<Vector3>>& strokes, float thickness) {
    game::DrawingData d;
    d.type = type;
    // The list of lines is optional in the record; creating it up front means that even a call
    // without strokes yields a present, empty list. The points of each line are handled the same
    // way.
    d.lines.emplace();
    for (const auto& points : strokes) {
        game::LineData line;
        line.color = game::Vector4Data(color.r, color.g, color.b, color.a);
        line.thickness = thickness;
        line.points.emplace();
        for (const Vector3& p : points) line.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        line.zIndex = 1;
        d.lines->push_back(line);
    }
    return d;
}

game::DrawingData FigureRecord() { return ReadPicture("drawings/figure", game::DrawingType::Stickman); }

game::DrawingData PickaxeRecord() { return ReadPicture("drawings/pickaxe", game::DrawingType::Pickaxe); }

engine::Camera& AddLevelCamera(engine::Scene& scene, Vector3 at) {
    // Pitch and field of view go to both the Camera and MainCamera from these constants, so the
    // first view and the followed view agree.
    constexpr float kPitch = 32, kFieldOfView = 45;
    engine::SceneObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(at);
    cam.transform().SetRotation(engine::Quat::Euler({kPitch, 0, 0}));
    engine::Camera& camera = cam.AddWith<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = kFieldOfView;
        c.backgroundColor = kLevelPaper;
    });
    // The follow distance runs along the camera's viewing axis, so a camera behind its target has a
    // negative one: 24 units at the default zoom, and further out as the zoom-level offset grows.
    cam.AddWith<game::MainCamera>([&](game::MainCamera& c) {
        c.zMod = -20;
        c.baseOffset = -8;
        c.mainFOV = kFieldOfView;
        c.mainRot = kPitch;
        c.mainPerspective = at;
    });
    return camera;
}

void AddOpeningPan(engine::Scene& scene, engine::Transform& target, Vector3 offset) {
    scene.Create("Opening Pan").AddWith<OpeningPan>([&](OpeningPan& p) {
        p.target = &target;
        p.offset = offset;
    });
}

game::CameraZoomZone& AddZoomZone(engine::Scene& scene, Vector3 at, float radius, game::ZoomLevel level,
                                  float speed) {
    engine::SceneObject& zone = scene.Create("Zoom Zone");
    zone.transform().SetPosition(at);
    zone.AddWith<engine::SphereCollider>([&](engine::SphereCollider& s) {
        s.SetRadius(radius);
        // As a trigger the sphere reports the player's coming and going without blocking the way.
        s.SetTrigger(true);
    });
    return zone.AddWith<game::CameraZoomZone>([&](game::CameraZoomZone& z) {
        z.level = level;
        z.speed = speed;
    });
}

engine::SceneObject& AddGround(engine::Scene& scene, const char* name, float x0, float x1) {
    const float mid = (x0 + x1) / 2, width = x1 - x0;
    engine::SceneObject& ground = scene.Create(name);
    ground.tag = "Terrain";
    ground.layer = game::LayerConstants::Terrain;
    // The box is 1 thick, so its centre at -0.5 puts the walking surface at y 0. Its depth of 60
    // around z 10 reaches from z -20 to 40.
    ground.transform().SetPosition({mid, -0.5f, 10});
    ground.AddWith<engine::BoxCollider>([&](engine::BoxCollider& box) { box.SetSize({width, 1, 60}); });

    // The ground's look lies flat on it: a wash and a few ink marks, drawn in a plane turned down.
    engine::SceneObject& look = scene.Create(std::string(name) + " Look");
    look.transform().SetParent(&ground.transform(), false);
    // Added to the ground's own position this gives world y 0.01 and z 0, a hair above the
    // surface.
    look.transform().SetLocalPosition({0, 0.51f, -10});
    look.transform().SetLocalRotation(engine::Quat::Euler({90, 0, 0}));
    const float h = width / 2;
    // The wash lies under everything standing on the ground.
    AddInkFill(look, {{-h, -40, 0}, {h, -40, 0}, {h, 12, 0}, {-h, 12, 0}}, kGroundWash, 1000);
    AddInkStroke(look, {{-h, -40, 0}, {0, -40.3f, 0}, {h, -40.1f, 0}}, kLevelInk, 0.2f);
    // One mark per full 5 units, the fraction dropped: a width of 12 gives two, at x -3.5 and 1.5
    // from the middle, and a width under 5 gives none. The remainder of i by 3 spreads them over
    // three rows, at -12, -15.5 and -19.
    const int marks = static_cast<int>(width / 5);
    for (int i = 0; i < marks; ++i) {
        const float x = -h + 2.5f + 5 * static_cast<float>(i), z = -12 - 3.5f * static_cast<float>(i % 3);
        AddInkStroke(look, {{x - 0.5f, z, 0}, {x, z - 0.6f, 0}, {x + 0.5f, z, 0}}, kLevelInk, 0.1f);
    }
    return ground;
}

game::CollectPencil& AddPencil(engine::Scene& scene, const char* name, game::DrawingType type, Vector3 at,
                               const engine::Color& body, float tilt) {
    auto& object = scene.Create(name);
    object.transform().SetPosition(at);
    object.transform().SetRotation(engine::Quat::Euler({35, 0, tilt}));
    object.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetSize({3, 1, 1});
        // A trigger, so the player walks into the pencil instead of being stopped by it.
        b.SetTrigger(true);
    });
    const std::vector<Vector3> shaft{
        {-1.3f, -0.28f, 0}, {0.8f, -0.28f, 0}, {0.8f, 0.28f, 0}, {-1.3f, 0.28f, 0}};
    AddInkFill(object, shaft, body);
    AddInkFill(object, {{-1.6f, -0.28f, 0}, {-1.3f, -0.28f, 0}, {-1.3f, 0.28f, 0}, {-1.6f, 0.28f, 0}},
               engine::Color(0.93f, 0.62f, 0.66f, 1));
    const std::vector<Vector3> tip{{0.8f, -0.28f, 0}, {1.6f, 0, 0}, {0.8f, 0.28f, 0}};
    AddInkFill(object, tip, engine::Color(0.93f, 0.80f, 0.62f, 1));
    // The outline lies at z -0.01, slightly nearer the viewer than the fills at 0. Its first point
    // is repeated at the end to close the shape.
    std::vector<Vector3> outline = {{-1.6f, -0.28f, -0.01f}, {0.8f, -0.28f, -0.01f}, {1.6f, 0, -0.01f},
                                    {0.8f, 0.28f, -0.01f},   {-1.6f, 0.28f, -0.01f}, {-1.6f, -0.28f, -0.01f}};
    AddInkStroke(object, outline, kLevelInk, 0.09f);
    AddInkStroke(object, {{0.8f, -0.28f, -0.01f}, {0.8f, 0.28f, -0.01f}}, kLevelInk, 0.07f);
    AddInkStroke(object, {{1.35f, -0.09f, -0.01f}, {1.6f, 0, -0.01f}, {1.35f, 0.09f, -0.01f}}, kLevelInk,
                 0.12f);
    return object.AddWith<game::CollectPencil>([&](game::CollectPencil& p) { p.type = type; });
}

game::ChoppableRock& AddRock(engine::Scene& scene, const char* name, Vector3 at) {
    engine::SceneObject& object = scene.Create(name);
    object.transform().SetPosition(at);
    // The breakable has to be on the object before DressRock runs, which finds the object through
    // it.
    auto& rock = object.AddWith<game::ChoppableRock>(
        [](game::ChoppableRock& r) { r.supportedToolTypes = {game::ToolType::Pickaxe}; });
    DressRock(scene, rock, kRockWash);
    return rock;
}

void DressRock(engine::Scene& scene, game::InteractableDestructable& rock, const engine::Color& wash) {
    engine::SceneObject& object = rock.sceneObject();
    engine::SceneObject& look = scene.Create("Rock Look");
    // The whole rock and its pieces both hang under this tilted object, so they share one lean.
    // Reach and tap box are children of the rock object itself and stay upright.
    look.transform().SetParent(&object.transform(), false);
    look.transform().SetLocalRotation(engine::Quat::Euler({35, 0, 0}));
    engine::SceneObject& whole = scene.Create("Whole");
    whole.transform().SetParent(&look.transform(), false);
    const std::vector<Vector3> outline = WobblyLoop({0, 1.6f, 0}, 2.6f, 1.7f, 28, 3);
    AddInkFill(whole, outline, wash);
    // The ink keeps its colour while the rock is targeted; only the wash takes the tint.
    engine::SceneObject& ink = scene.Create("Rock Ink");
    ink.transform().SetParent(&whole.transform(), false);
    std::vector<Vector3> closed = outline;
    // A stroke ends at its last point, so the first is added again to join the outline up. The
    // fill above uses the open list.
    closed.push_back(outline.front());
    AddInkStroke(ink, closed, kLevelInk, 0.18f);
    AddInkStroke(ink, {{-1.2f, 2.2f, -0.01f}, {-0.4f, 2.6f, -0.01f}}, kLevelInk, 0.1f);
    engine::SceneObject& crackA = AddInkStroke(
        ink, {{0.2f, 3.2f, -0.02f}, {0.5f, 2.4f, -0.02f}, {0.1f, 1.7f, -0.02f}, {0.6f, 0.9f, -0.02f}},
        kLevelInk, 0.12f);
    engine::SceneObject& crackB = AddInkStroke(
        ink, {{-2.2f, 1.2f, -0.02f}, {-1.2f, 1.4f, -0.02f}, {-0.6f, 0.8f, -0.02f}}, kLevelInk, 0.12f);
    // Both cracks start hidden and are passed to RockLook below, together with the whole rock and
    // the pieces.
    crackA.SetActive(false);
    crackB.SetActive(false);

    // What is left: three pieces of the outline, hidden until the rock breaks.
    engine::SceneObject& pieces = scene.Create("Pieces");
    pieces.transform().SetParent(&look.transform(), false);
    const Vector3 centres[] = {{-1.5f, 1.3f, 0}, {1.5f, 1.2f, 0}, {0, 1.6f, 0}};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& piece = scene.Create("Piece " + std::to_string(i));
        piece.transform().SetParent(&pieces.transform(), false);
        const std::vector<Vector3> shard =
            WobblyLoop(centres[i], 1.3f - 0.2f * static_cast<float>(i), 0.9f, 12, 7 + i);
        AddInkFill(piece, shard, wash);
        std::vector<Vector3> edge = shard;
        edge.push_back(shard.front());
        AddInkStroke(piece, edge, kLevelInk, 0.14f);
    }
    // Hidden through the parent, so one switch covers all three shards.
    pieces.SetActive(false);
    // The list names parents: the ink object holds the outline and cracks, the other the shards.
    // The whole rock is left out, since its wash is what should take the tint.
    rock.ignoreRenderers = {&ink, &pieces};
    object.AddWith<RockLook>([&](RockLook& l) {
        l.rock = &rock;
        l.whole = &whole;
        l.crackA = &crackA;
        l.crackB = &crackB;
        l.pieces = &pieces;
    });

    engine::SceneObject& reach = scene.Create("Reach");
    reach.transform().SetParent(&object.transform(), false);
    reach.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
        // The reach is wider than the tap box, which extends 2.5 to either side, so the player
        // counts as near before touching the rock.
        s.SetRadius(4.5f);
        s.SetTrigger(true);
    });
    reach.Add<game::PlayerTrigger>();

    engine::SceneObject& tapBox = scene.Create("Tap Box");
    // This is the layer that AddPlayer puts in the player's interactable mask; on another layer
    // the box would fall outside that mask.
    tapBox.layer = game::LayerConstants::Choppable;
    tapBox.transform().SetParent(&object.transform(), false);
    tapBox.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        // Centred at 1.6 like the rock's outline, the box spans y -0.1 to 3.3.
        b.SetCenter({0, 1.6f, 0});
        b.SetSize({5, 3.4f, 2});
        b.SetTrigger(true);
    });
    tapBox.Add<game::InteractableBounds>();
}

game::Player& AddPlayer(engine::Scene& scene, Vector3 at) {
    engine::SceneObject& marker = scene.Create("Walk Target");
    // Turned flat on the ground, the marker has its local z pointing down, so the ring's -0.02
    // lifts it 0.02 above the marker's plane.
    marker.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    engine::SceneObject& ring = scene.Create("Ring");
    ring.transform().SetParent(&marker.transform(), false);
    ring.transform().SetLocalPosition({0, 0, -0.02f});
    std::vector<Vector3> loop = WobblyLoop({0, 0, 0}, 0.9f, 0.5f, 18, 5);
    loop.push_back(loop.front());
    AddInkStroke(ring, loop, kLevelInk, 0.1f);
    marker.Add<game::WalkTarget>();

    engine::SceneObject& root = scene.Create("Player");
    root.tag = game::TagConstants::Player;
    root.layer = game::LayerConstants::Stickman;
    root.transform().SetPosition(at);
    root.AddWith<engine::Rigidbody>(
        [](engine::Rigidbody& body) { body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation); });
    // On from the start, so the player stands on the ground while its body is still being drawn.
    root.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& capsule) {
        capsule.SetRadius(1.25f);
        capsule.SetHeight(8.5f);
    });
    root.AddWith<engine::AudioSource>([](engine::AudioSource& source) {
        source.playOnAwake = false;
        // A blend of 0 makes the sound fully 2D, so its loudness doesn't depend on how far away
        // the camera is.
        source.spatialBlend = 0;
    });
    AddSpeechBubble(root);
    // Player goes on last, when the rigidbody, collider, audio source and speech bubble are
    // already in place.
    return root.AddWith<game::Player>(
        [](game::Player& p) { p.interactable = game::LayerMaskConstants::Choppable; });
}

engine::Camera& AddPlayableBasics(engine::Scene& scene, bool intro, Vector3 spawn) {
    // The bus is created first, ahead of the other objects, so it is there when they are set up.
    scene.Create("Messenger").Add<game::Messenger>();
    // The camera starts 13 above the spawn and 22 towards the viewer: for a spawn at (5, 0, 0)
    // that is (5, 13, -22).
    engine::Camera& camera = AddLevelCamera(scene, spawn + Vector3(0, 13, -22));
    scene.Create("GameScreenLoader").Add<game::GameScreenLoader>();
    AddDrawingCanvas(scene, intro);
    auto& start = scene.Create("PlayerSpawn");
    start.tag = "PlayerSpawn";
    start.transform().SetPosition(spawn);
    // In the intro the spawn is only a tagged position, with neither a checkpoint nor a respawn
    // manager.
    if (!intro) {
        // The spawn is the first respawn point.
        start.Add<game::Checkpoint>();
        scene.Create("RespawnManager").Add<game::RespawnManager>();
    }
    return camera;
}

void PutOnFigureAndPickaxe(game::Stickman& figure) {
    engine::World& world = figure.world();
    // Body and tool are created in the figure's own scene, so they belong with it and not to
    // whichever scene is current.
    engine::SceneObject& bodyObject = world.CreateObject("Stickman", figure.sceneObject().scene());
    auto& body = bodyObject.Add<game::StickmanDrawing>();
    figure.SetStickmanDrawing(body);
    body.LoadDrawing(FigureRecord(), false);

    engine::SceneObject& toolObject = world.CreateObject("Pickaxe", figure.sceneObject().scene());
    auto& pickaxe = toolObject.Add<game::PickaxeDrawing>();
    pickaxe.LoadDrawing(PickaxeRecord(), false);
    // Equipping is the final step, when the figure has its body and the pickaxe has its drawing
    // loaded.
    figure.Equip(&pickaxe, false);
}

}  // namespace content
