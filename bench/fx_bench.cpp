// A frame of a busy level's scene helpers: 100 billboards turning toward a moving camera and 20
// particle systems of 200 particles (one of them a drawing trail in slowed time), stepped as a headless
// frame with the draw list built (culling and the particles' quads) but no picture. Goal: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/constraints/billboard.hpp"
#include "game/fx/particles/particle_presimulate.hpp"
#include "game/fx/particles/particle_trail.hpp"
#include "game/fx/particles/rotating_particle_system.hpp"

namespace {

using namespace engine;

struct Level {
    ManualClock* clock = new ManualClock();
    World world{std::unique_ptr<ManualClock>(clock)};
    SceneObject* camera = nullptr;
    SceneObject* pen = nullptr;
    int frame = 0;

    Level() {
        world.system<Graphics>().SetScreenSize(1280, 720);
        camera = &world.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 2, -20});
        camera->Add<Camera>();
        for (int i = 0; i < 100; ++i) {
            auto& o = CreatePrimitive(world, PrimitiveType::Quad, "Sign");
            const int column = i % 20, row = i / 20;  // a grid of 20 a row
            o.transform().SetPosition(
                {static_cast<float>(column) * 2 - 20, static_cast<float>(row) * 2 - 4, 0});
            o.AddWith<game::Billboard>([](game::Billboard& b) { b.y = true; });
        }
        for (int i = 0; i < 20; ++i) {
            auto& o = world.CreateObject("Particles");
            o.transform().SetPosition({static_cast<float>(i) * 2 - 20, -6, 0});
            o.AddWith<ParticleSystem>([](ParticleSystem& ps) {
                ps.startLifetime = 2;
                ps.rateOverTime = 100;
                ps.maxParticles = 200;
                ps.startSpeed = 1;
            });
            if (i == 0) {
                o.Add<game::ParticleTrail>();
                pen = &o;
            } else {
                o.Add<game::ParticlePresimulate>().time = 3;
                o.Add<game::RotatingParticleSystem>();
            }
        }
        Step();
    }
    void Step() {
        clock->Advance(1.0 / 60.0);
        ++frame;
        camera->transform().SetPosition({static_cast<float>(frame % 200) * 0.05f - 5, 2, -20});
        pen->transform().Translate({0.05f, 0, 0});
        world.Step();
    }
};

void BM_BillboardsAndParticlesFrame(benchmark::State& state) {
    Level level;
    level.world.time().timeScale = 0.33f;  // the player draws in the world: the trail makes up for it
    for (int i = 0; i < 120; ++i) level.Step();
    for (auto _ : state) level.Step();
    int particles = 0;
    for (auto* ps : level.world.FindObjectsOfType<ParticleSystem>()) particles += ps->particleCount();
    state.counters["particles"] = particles;
}
BENCHMARK(BM_BillboardsAndParticlesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
