// What the lifts cost per frame: 50 pressure plates sensing among 500 colliders (a crate on each
// plate, the rest scattered between them, some rain-soaked) and a lift zone of 10 carts swinging
// along its line. Goal: under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/world/machines/lift_cart.hpp"
#include "game/world/machines/lift_zone.hpp"
#include "game/world/machines/pressure_plate.hpp"

namespace {

constexpr int kPlates = 50;
constexpr int kColliders = 500;
constexpr int kCarts = 10;
constexpr int kPoints = 6;

struct Yard {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::PressurePlate*> plates;
    std::vector<game::LiftCart*> carts;
    game::LiftZone* zone = nullptr;

    Yard() {
        // A crate standing on every plate, and the rest of the colliders (rocks, posts, rain-soaked
        // props) scattered between the plates, each within a few units of one.
        for (int i = kPlates; i < kColliders; ++i) {
            auto& o = world.CreateObject("crate");
            const int cell = i % kPlates;
            const bool onPlate = i < 2 * kPlates;
            const float k = static_cast<float>(i / kPlates);
            o.layer = i % 3 == 0 ? 30 : 0;
            if (onPlate) o.layer = 0;
            const float dx = onPlate ? 0.0f : 1.6f + 0.04f * k;
            const float dz = onPlate ? 0.0f : (k - 5) * 0.35f;
            o.transform().SetPosition(
                {4.0f * static_cast<float>(cell % 10) + dx, 0.5f, 4.0f * static_cast<float>(cell / 10) + dz});
            o.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(0.3f); });
        }
        // A grid of plates 4 apart, each with its own collider, made after the crates that stand on
        // them so that each counts its crates as its surroundings.
        for (int i = 0; i < kPlates; ++i) {
            auto& o = world.CreateObject("plate");
            o.transform().SetPosition(
                {4.0f * static_cast<float>(i % 10), 0, 4.0f * static_cast<float>(i / 10)});
            o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2, 0.2f, 2}); });
            plates.push_back(&o.Add<game::PressurePlate>());
        }
        auto& z = world.CreateObject("lift zone");
        z.transform().SetPosition({0, 30, 0});
        std::vector<engine::Ref<engine::Transform>> points;
        for (int p = 0; p < kPoints; ++p) {
            auto& point = world.CreateObject("point");
            point.transform().SetPosition({10.0f * static_cast<float>(p), 30, 0});
            points.emplace_back(&point.transform());
        }
        for (int c = 0; c < kCarts; ++c) {
            auto& o = world.CreateObject("cart");
            o.transform().SetParent(&z.transform());
            o.transform().SetPosition({10.0f * static_cast<float>(c % kPoints), 30, 0});
            carts.push_back(&o.Add<game::LiftCart>());
        }
        zone = &z.AddWith<game::LiftZone>([&](game::LiftZone& l) { l.liftPoints = points; });
        Frames(2);
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// One frame of the lifts' logic: every plate counts what stands in its sensing box, the zone moves
// its leg and every cart follows and swings.
void BM_50PlatesOver500CollidersAnd10LiftCartsAFrame(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        for (auto* p : yard.plates) p->OnFrame();
        yard.zone->OnFrame();
        for (auto* c : yard.carts) c->OnFrame();
        benchmark::ClobberMemory();
    }
    for (auto* p : yard.plates) {
        if (p->initialResults != 1) state.SkipWithError("a plate does not see the crates standing on it");
    }
}
BENCHMARK(BM_50PlatesOver500CollidersAnd10LiftCartsAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The two halves alone: the plates' sensing, and the zone with its carts.
void BM_50PlatesSensingAFrame(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        for (auto* p : yard.plates) p->OnFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_50PlatesSensingAFrame)->Unit(benchmark::kMicrosecond);

void BM_10LiftCartsAFrame(benchmark::State& state) {
    Yard yard;
    for (auto _ : state) {
        yard.zone->OnFrame();
        for (auto* c : yard.carts) c->OnFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_10LiftCartsAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
