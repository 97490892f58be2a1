// Cost of one path request of a figure: around a wall, around a pond (the liquids answering from
// rectangles, as cheap as a mask look-up), and the worst case of a request that explores its whole
// budget of 100 nodes and finds nothing. Every exploration costs one point test and up to eight step
// tests, each a sphere overlap and a sphere sweep, so the physics queries set the price. A figure
// asks for a path only when told to walk somewhere by `PathTo` or when it is stuck, never every step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/pathfinding_component.hpp"
#include "tests/game/actors/liquids_fixture.hpp"

namespace {

using engine::Vector3;

struct Scene {
    engine::World world{std::make_unique<engine::ManualClock>()};
    game::PathfindingComponent* finder = nullptr;

    Scene(Vector3 start, bool wall, bool pond, int limit) {
        if (wall) {
            auto& w = world.CreateObject("Wall");
            w.transform().SetPosition({3, 10, 0});
            w.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 20, 3}); });
        }
        if (pond) {
            world.CreateObject("Liquids").AddWith<game::actors_test::PondLiquids>(
                [](game::actors_test::PondLiquids& l) {
                    l.ponds = {{0, -4, 4, 4}};
                });
        }
        auto& figure = world.CreateObject("Figure");
        figure.transform().SetPosition(start);
        figure.Add<engine::CapsuleCollider>();
        finder = &figure.AddWith<game::PathfindingComponent>([&](game::PathfindingComponent& p) {
            p.collisionMask = engine::LayerMask::Of(0);
            p.calculationLimit = limit;
        });
    }
};

void Run(benchmark::State& state, Scene& s, Vector3 target) {
    int explorations = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.finder->GetPath(target));
        explorations = s.finder->exploreCounter();
    }
    state.counters["explorations"] = explorations;
}

void BM_PathAroundAWall(benchmark::State& state) {
    Scene s({0, 1, 0}, true, false, 100);
    Run(state, s, {6, 1, 0});
}
BENCHMARK(BM_PathAroundAWall)->Unit(benchmark::kMicrosecond);

void BM_PathAroundAPond(benchmark::State& state) {
    Scene s({-10, 1, 0}, false, true, 2000);
    Run(state, s, {14, 1, 0});
}
BENCHMARK(BM_PathAroundAPond)->Unit(benchmark::kMicrosecond);

void BM_NoPathWithinTheLimit(benchmark::State& state) {
    Scene s({0, 1, 0}, true, false, 100);
    Run(state, s, {200, 1, 0});
}
BENCHMARK(BM_NoPathWithinTheLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
