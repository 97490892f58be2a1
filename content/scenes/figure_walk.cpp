#include "content/scenes/figure_walk.hpp"

#include <cmath>
#include <vector>

#include "content/props/ink_prop.hpp"
#include "content/scenes/figure_walk_blocks.hpp"
#include "content/scenes/figure_walk_liquids.hpp"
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
#include "game/actors/stickman.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/drawing/kinds/pickaxe_drawing.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/olvex_colors.hpp"
#include "game/world/interactable_bounds.hpp"
#include "game/world/interactable_destructable.hpp"

namespace content {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr engine::Color kPaper{0.96f, 0.93f, 0.86f, 1};
constexpr engine::Color kGroundWash{0.90f, 0.86f, 0.76f, 1};
constexpr engine::Color kInk{0.16f, 0.14f, 0.13f, 1};
constexpr engine::Color kRockWash{0.72f, 0.70f, 0.68f, 1};
constexpr Vector3 kRockAt{7, 0, 6};
constexpr Vector3 kFigureStart{-9, 4, 6};

std::vector<Vector3> Arc(Vector3 c, float r, float from, float to, int n) {
    std::vector<Vector3> pts;
    for (int i = 0; i <= n; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(n)) * 0.017453292f;
        pts.push_back(c + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    return pts;
}

game::DrawingData Record(game::DrawingType type, const engine::Color& color,
                         const std::vector<std::vector<Vector3>>& strokes, float thickness) {
    game::DrawingData d;
    d.type = type;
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

// A figure drawn 4 wide and 8 high: head, eyes, body, arms and legs.
game::DrawingData FigureRecord() {
    return Record(game::DrawingType::Stickman, kInk,
                  {Arc({0, 6.8f, 0}, 1.0f, 0, 360, 24),
                   {{-0.4f, 7.0f, 0}, {-0.3f, 7.1f, 0}},
                   {{0.3f, 7.0f, 0}, {0.4f, 7.1f, 0}},
                   {{0, 5.8f, 0}, {0.05f, 4.2f, 0}, {0, 2.5f, 0}},
                   {{0, 5.0f, 0}, {-1, 4.7f, 0}, {-2, 4.2f, 0}},
                   {{0, 5.0f, 0}, {1, 4.7f, 0}, {2, 4.2f, 0}},
                   {{0, 2.5f, 0}, {-0.7f, 1.2f, 0}, {-1.4f, 0, 0}},
                   {{0, 2.5f, 0}, {0.7f, 1.2f, 0}, {1.4f, 0, 0}}},
                  0.22f);
}

// A pickaxe: a handle and a curved head.
game::DrawingData PickaxeRecord() {
    return Record(game::DrawingType::Pickaxe, game::OlvexColors::Brown,
                  {{{0, 0, 0}, {0.05f, 1.5f, 0}, {0, 3, 0}}, Arc({0, 1.6f, 0}, 1.9f, 140, 40, 12)}, 0.2f);
}

void BuildGround(engine::Scene& scene) {
    engine::SceneObject& ground = scene.Create("Ground");
    ground.tag = "Terrain";
    ground.layer = game::LayerConstants::Terrain;
    ground.transform().SetPosition({0, -0.5f, 10});
    ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& box) { box.SetSize({120, 1, 60}); });

    // The ground's look lies flat on it: a wash and a few ink marks, drawn in a plane turned down.
    engine::SceneObject& look = scene.Create("Ground Look");
    look.transform().SetPosition({0, 0.01f, 0});
    look.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    // The wash lies under everything standing on the ground.
    AddInkFill(look, {{-60, -40, 0}, {60, -40, 0}, {60, 12, 0}, {-60, 12, 0}}, kGroundWash)
        .Get<engine::MeshRenderer>()
        ->sharedMaterial()
        ->SetRenderQueue(1000);
    AddInkStroke(look, {{-60, -40, 0}, {-20, -40.3f, 0}, {20, -39.8f, 0}, {60, -40.1f, 0}}, kInk, 0.2f);
    for (int i = 0; i < 9; ++i) {
        const float x = -18 + 4.5f * static_cast<float>(i), z = -12 - 3.5f * static_cast<float>(i % 3);
        AddInkStroke(look, {{x - 0.5f, z, 0}, {x, z - 0.6f, 0}, {x + 0.5f, z, 0}}, kInk, 0.1f);
    }
}

// A rock a pickaxe breaks: six points of health, hit while the figure stands in its reach.
game::InteractableDestructable& BuildRock(engine::Scene& scene) {
    engine::SceneObject& rock = scene.Create("Rock");
    rock.transform().SetPosition(kRockAt);
    auto& target = rock.AddWith<game::InteractableDestructable>(
        [](game::InteractableDestructable& r) { r.supportedToolTypes = {game::ToolType::Pickaxe}; });

    engine::SceneObject& look = scene.Create("Rock Look");
    look.transform().SetParent(&rock.transform(), false);
    look.transform().SetLocalRotation(engine::Quat::Euler({35, 0, 0}));
    const std::vector<Vector3> outline = WobblyLoop({0, 1.6f, 0}, 2.6f, 1.7f, 28, 3);
    AddInkFill(look, outline, kRockWash);
    // The ink keeps its colour while the rock is targeted; only the wash takes the tint.
    engine::SceneObject& ink = scene.Create("Rock Ink");
    ink.transform().SetParent(&look.transform(), false);
    std::vector<Vector3> closed = outline;
    closed.push_back(outline.front());
    AddInkStroke(ink, closed, kInk, 0.18f);
    AddInkStroke(ink, {{-1.2f, 2.2f, -0.01f}, {-0.4f, 2.6f, -0.01f}}, kInk, 0.1f);
    target.ignoreRenderers = {&ink};

    engine::SceneObject& reach = scene.Create("Reach");
    reach.transform().SetParent(&rock.transform(), false);
    reach.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
        s.SetRadius(4.5f);
        s.SetTrigger(true);
    });
    reach.Add<game::PlayerTrigger>();

    engine::SceneObject& tapBox = scene.Create("Tap Box");
    tapBox.transform().SetParent(&rock.transform(), false);
    tapBox.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetCenter({0, 1.6f, 0});
        b.SetSize({5, 3.4f, 2});
        b.SetTrigger(true);
    });
    tapBox.Add<game::InteractableBounds>();
    return target;
}

// Walks the figure to the rock and sets it on the rock; once the figure is idle again, it swings
// again, until the rock breaks. Then the rock's look goes.
class FigureWalkScript : public engine::Component {
public:
    engine::Ref<game::Stickman> figure;
    engine::Ref<game::InteractableDestructable> rock;

    // The body and the tool are made once the scene's objects are all created, as the drawing
    // manager makes them in play: each finds its rig when it is added.
    void OnStart() override {
        if (!figure) return;
        engine::SceneObject& bodyObject = world().CreateObject("Stickman", sceneObject().scene());
        auto& body = bodyObject.Add<game::StickmanDrawing>();
        figure->SetStickmanDrawing(body);
        body.LoadDrawing(FigureRecord(), false);

        engine::SceneObject& toolObject = world().CreateObject("Pickaxe", sceneObject().scene());
        auto& pickaxe = toolObject.Add<game::PickaxeDrawing>();
        pickaxe.LoadDrawing(PickaxeRecord(), false);
        figure->Equip(&pickaxe, false);
        Aim();
    }

    void OnFrame() override {
        if (!figure || !rock) return;
        if (rock->dead) {
            if (engine::SceneObject* look = rock->sceneObject().FindChild("Rock Look"))
                look->SetActive(false);
            return;
        }
        if (figure->currentAction == game::StickmanAction::Idle && !figure->interactTarget()) Aim();
    }

    // Bound to the rock's accepted hits: each one draws the next crack into it.
    void Crack() {
        static const std::vector<std::vector<Vector3>> cracks = {
            {{0.2f, 3.1f, 0}, {0, 2.4f, 0}, {0.4f, 1.8f, 0}},
            {{0.4f, 1.8f, 0}, {-0.3f, 1.1f, 0}, {0, 0.3f, 0}},
            {{0, 2.4f, 0}, {-0.9f, 2.0f, 0}, {-1.6f, 2.3f, 0}},
            {{0.4f, 1.8f, 0}, {1.2f, 1.5f, 0}, {1.9f, 1.9f, 0}},
            {{-0.3f, 1.1f, 0}, {-1.2f, 0.8f, 0}},
        };
        if (!rock || _cracks >= cracks.size()) return;
        engine::SceneObject* ink = rock->sceneObject().FindChild("Rock Look/Rock Ink");
        if (!ink) return;
        std::vector<Vector3> points = cracks[_cracks++];
        for (Vector3& p : points) p.z = -0.02f;
        AddInkStroke(*ink, points, kInk, 0.1f);
    }

    static void RegisterEntryPoints(engine::EntryPoints<FigureWalkScript> e) {
        e.add("Crack", &FigureWalkScript::Crack);
    }

private:
    size_t _cracks = 0;

    void Aim() {
        if (!figure || !rock) return;
        figure->SetInteractTarget(rock.get());
        rock->SetTargeted(true);
        figure->WalkToPoint(Vector3(kRockAt.x - 3.5f, 0, kRockAt.z));
    }
};

void BuildFigureWalk(engine::Scene& scene) {
    engine::SceneObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 13, -16});
    cam.transform().SetRotation(engine::Quat::Euler({32, 0, 0}));
    cam.AddWith<engine::Camera>([](engine::Camera& c) {
        c.fieldOfView = 45;
        c.backgroundColor = kPaper;
    });

    BuildGround(scene);
    BuildFigureWalkBlocks(scene);
    game::InteractableDestructable& rock = BuildRock(scene);

    engine::World& world = scene.world();
    engine::SceneObject* figureObject = world.Instantiate(kStickmanPath, kFigureStart);
    if (!figureObject) return;
    figureObject->name = "Player";
    figureObject->tag = game::TagConstants::Player;
    auto* figure = figureObject->Get<game::Stickman>();

    auto& script = scene.Create("Figure Walk Script").AddWith<FigureWalkScript>([&](FigureWalkScript& s) {
        s.figure = figure;
        s.rock = &rock;
    });
    rock.callMethods.calls.push_back({engine::Ref<engine::Object>(&script), "Crack", {}});
    BuildFigureWalkLiquids(scene, figure, &rock);
}

}  // namespace

void RegisterFigureWalk(engine::SceneManager& scenes) {
    scenes.Register(kFigureWalkScene, -1, BuildFigureWalk);
}

}  // namespace content
