// Cost of the figures' and the interactables' own work in one physics step: 50 drawn figures
// following paths the path finder found around a wall (each turns back along its path when it
// arrives), and 200 interactable rocks, ten of which take a hit in every step. The figures run
// their physics-step driver (walking, the liquids' absence, the tool-hit check, arrival, the
// animator's parameters); the rocks run their frame step (a pending hit's effect). The second
// benchmark runs whole engine frames of one physics step each, simulation included, for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "content/templates/stickman_templates.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/pathfinding_component.hpp"
#include "game/actors/stickman.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"
#include "game/world/interactable_destructable.hpp"
#include "tests/game/actors/figure_record.hpp"

namespace {

using engine::Vector3;

constexpr int kFigures = 50;
constexpr int kInteractables = 200;
constexpr int kHitsPerStep = 10;

struct Scene {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::Stickman*> figures;
    std::vector<std::vector<Vector3>> paths;
    std::vector<bool> backwards;
    std::vector<game::InteractableDestructable*> rocks;
    int nextRock = 0;

    Scene() {
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        auto& wall = world.CreateObject("Wall");
        wall.transform().SetPosition({0, 1, 0});
        wall.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 4, 200}); });
        for (int i = 0; i < kFigures; ++i)
            figures.push_back(&MakeFigure({-3, 1, static_cast<float>(i) * 4 - 100}));
        for (int i = 0; i < kInteractables; ++i) {
            auto& object = world.CreateObject("Rock");
            object.transform().SetPosition({20, 0, static_cast<float>(i)});
            rocks.push_back(
                &object.AddWith<game::InteractableDestructable>([](game::InteractableDestructable& r) {
                    r.supportedToolTypes = {game::ToolType::Pickaxe};
                    r.maxHealth = 1000000000;
                }));
        }
        Advance();  // start hooks
        for (auto* figure : figures) {
            auto& body = world.CreateObject("Body").Add<game::StickmanDrawing>();
            figure->SetStickmanDrawing(body);
            body.LoadDrawing(actors_test::FigureRecord(), false);
            // Through the wall's end is no way: the path finder leads the figure around it.
            const Vector3 at = figure->transform().position();
            auto path = figure->pathfinder->GetPath({3, at.y, at.z});
            paths.emplace_back(path ? std::vector<Vector3>(path->begin(), path->end())
                                    : std::vector<Vector3>{});
            paths.back().insert(paths.back().begin(), at);
            backwards.push_back(false);
            figure->WalkOnPath(paths.back());
        }
    }

    game::Stickman& MakeFigure(Vector3 at) {
        auto& object = world.CreateObject("Figure");
        object.transform().SetPosition(at);
        object.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
        object.AddWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
            c.SetRadius(0.5f);
            c.SetHeight(2);
        });
        object.AddWith<game::PathfindingComponent>([](game::PathfindingComponent& p) {
            p.collisionMask = engine::LayerMask::Of(0);
            p.calculationLimit = 400;
        });
        return object.Add<game::Stickman>();
    }

    void Advance() {
        static_cast<engine::ManualClock&>(world.clock()).Advance(world.time().fixedDeltaTime);
        world.Step();
    }

    // A figure that arrived walks its path the other way.
    void KeepWalking() {
        for (size_t i = 0; i < figures.size(); ++i) {
            if (figures[i]->pathWalking) continue;
            backwards[i] = !backwards[i];
            std::vector<Vector3> path = paths[i];
            if (backwards[i]) std::reverse(path.begin(), path.end());
            figures[i]->WalkOnPath(path);
        }
    }

    void HitSomeRocks() {
        for (int i = 0; i < kHitsPerStep; ++i) {
            rocks[static_cast<size_t>(nextRock)]->Interact(game::ToolType::Pickaxe, 1, game::OlvexColor::None,
                                                           nullptr);
            nextRock = (nextRock + 1) % kInteractables;
        }
    }
};

void BM_FiguresAndInteractablesPerPhysicsStep(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.KeepWalking();
        s.HitSomeRocks();
        for (auto* figure : s.figures) figure->OnPhysicsStep();
        for (auto* rock : s.rocks) rock->OnFrame();
    }
    state.counters["figures"] = kFigures;
    state.counters["wayPoints"] = static_cast<double>(s.paths.front().size());
    state.counters["interactables"] = kInteractables;
}
BENCHMARK(BM_FiguresAndInteractablesPerPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameOfOnePhysicsStepWithFigures(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.KeepWalking();
        s.HitSomeRocks();
        s.Advance();
    }
}
BENCHMARK(BM_EngineFrameOfOnePhysicsStepWithFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
