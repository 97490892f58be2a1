// What the ink hazards cost in a frame: 20 ink balls homing on the player, 10 spike rings and 10 spike
// bolts kept mid-attack, 4 floods rising and 100 tendrils growing and sinking (10 sets of 10, each
// shown and hidden in turn). The first benchmark times the hazards' own frame steps, the second the
// whole frame around them (the tendrils' blends, the spikes' animators, the rings' sphere volumes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/ink/ink_ball.hpp"
#include "game/creatures/ink/ink_spike_bolt.hpp"
#include "game/creatures/ink/ink_spike_ring.hpp"
#include "game/creatures/ink/ink_tendrils.hpp"
#include "game/creatures/ink/rising_ink.hpp"

namespace {

using engine::Vector3;

// Sets up one world of ink hazards around a player and measures it in two ways. The InkLevel
// constructor makes the player, then the hazards, runs two frames, sets off the attacks and runs
// sixty more, all before any timing. Both benchmarks pass through KeepBusy, which restarts attacks
// and shots and counts its own calls in frame. After that, one calls OnFrame directly on balls,
// rings, bolts and floods, while the other advances the clock and steps the world.
constexpr const char* kSpikePath = "Bench/InkSpike";

// Built through a non-const pointer so that layers and states can be added, then returned as
// pointer to const, so the animators of balls, rings and bolt spikes can share the one controller.
std::shared_ptr<const engine::AnimatorController> SpikeController() {
    auto controller = std::make_shared<engine::AnimatorController>("BenchSpike");
    controller->AddLayer("Base").AddState("Default");
    controller->AddLayer("Ball").AddState("PowerUp");
    return controller;
}

// The vectors hold plain pointers to components that belong to objects of the world, so nothing
// here deletes them. The world is declared first and is therefore destroyed last. The controller
// is a member initializer because the constructor body already hands it to the template and the
// Make methods.
struct InkLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::InkBall*> balls;
    std::vector<game::InkSpikeRing*> rings;
    std::vector<game::InkSpikeBolt*> bolts;
    std::vector<game::RisingInk*> floods;
    std::vector<game::InkTendrils*> tendrils;
    std::shared_ptr<const engine::AnimatorController> controller = SpikeController();
    // Counts calls of KeepBusy, not steps of the world. The constructor leaves it at 62 (2 + 60),
    // so the next change of the tendrils comes at 120.
    int frame = 0;

    InkLevel() {
        // The bolts strike the player over and over; a line for each hit would be the benchmark.
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        // A fixed seed, so that draws from the world's random source start from the same state in
        // each run.
        world.random().InitState(11);
        content::RegisterStickmanTemplates(world);
        // The lambda keeps its own shared pointer to the controller. The bolts below are given
        // only the path, so the template is registered before they are made.
        world.resources().RegisterTemplate(
            kSpikePath, [c = controller](engine::SceneObject& root) { root.Add<engine::Animator>(c); });
        auto& player = world.CreateObject("Player");
        player.tag = game::TagConstants::Player;
        player.transform().SetPosition({0, 1, 0});
        // The level has no floor, so with gravity on the player would fall away from the hazards.
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        // Far more health than usual hits take, so that being struck throughout a long run does
        // not use it up.
        player.Add<game::Player>().health = 1e9f;
        for (int i = 0; i < 20; ++i) balls.push_back(&MakeBall(i));
        for (int i = 0; i < 10; ++i) rings.push_back(&MakeRing({-40.0f + 8 * static_cast<float>(i), 0, 30}));
        for (int i = 0; i < 10; ++i) {
            auto& o = world.CreateObject("Bolt");
            o.transform().SetPosition({-40.0f + 8 * static_cast<float>(i), 0, -30});
            bolts.push_back(
                &o.AddWith<game::InkSpikeBolt>([](game::InkSpikeBolt& b) { b.inkSpike = kSpikePath; }));
        }
        for (int i = 0; i < 4; ++i)
            floods.push_back(&MakeFlood({-30.0f + 20 * static_cast<float>(i), 0, 60}));
        for (int i = 0; i < 10; ++i)
            tendrils.push_back(&MakeTendrils({-40.0f + 8 * static_cast<float>(i), 0, -60}));
        // KeepBusy runs at the head of these frames too, so the tendrils get their first Show
        // here, at frame 0.
        Frames(2);
        for (auto* b : bolts) b->Attack();
        for (auto* r : rings) {
            r->sceneObject().SetActive(true);
            r->Attack();
        }
        // One second at 60 frames a second. It takes frame from 2 to 62, past the tendrils' first
        // Hide at 60.
        Frames(60);
    }

    game::InkBall& MakeBall(int i) {
        auto& root = world.CreateObject("Ball");
        // The root stays inactive while its children and references are put in place, and is
        // switched on before the shot.
        root.SetActive(false);
        auto& sprites = world.CreateObject("Sprites");
        sprites.transform().SetParent(&root.transform(), false);
        sprites.Add<engine::Animator>(controller);
        auto& shadow = world.CreateObject("Shadow");
        shadow.transform().SetParent(&root.transform(), false);
        auto& ball = root.AddWith<game::InkBall>([&](game::InkBall& b) {
            b.ballSprites = &sprites;
            b.shadow = &shadow;
            b.spawnTime = 0;
        });
        root.SetActive(true);
        const Vector3 from{-30.0f + 3 * static_cast<float>(i), 200, 20};
        // The direction is the unit vector from the start towards the origin. For ball 10, from is
        // (0, 200, 20), which gives about (0, -0.995, -0.0995).
        ball.Shoot(from, engine::Normalized(Vector3(0, 0, 0) - from));
        return ball;
    }

    game::InkSpikeRing& MakeRing(Vector3 at) {
        auto& root = world.CreateObject("Ring");
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetTrigger(true); });
        auto& spike = world.CreateObject("Spike");
        spike.transform().SetParent(&root.transform(), false);
        spike.Add<engine::Animator>(controller);
        auto& ring = root.AddWith<game::InkSpikeRing>([&](game::InkSpikeRing& r) { r.inkSpike = &spike; });
        root.SetActive(true);
        return ring;
    }

    game::RisingInk& MakeFlood(Vector3 at) {
        auto& root = world.CreateObject("Flood");
        root.SetActive(false);
        root.transform().SetPosition(at);
        auto& shape = world.CreateObject("Ink");
        shape.transform().SetParent(&root.transform(), false);
        shape.Add<engine::MeshCollider>();
        // The shape carries both a mesh collider and a disabled box, and the flood is given the
        // object that holds them, not either collider.
        shape.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetEnabled(false); });
        auto& volume = world.CreateObject("Volume");
        volume.transform().SetParent(&root.transform(), false);
        volume.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        volume.Add<game::PlayerTrigger>();
        auto& flood = root.AddWith<game::RisingInk>([&](game::RisingInk& r) {
            r.spillDelay = 0.1f;
            r.riseDelay = 0.2f;
            r.riseSpeed = 0.01f;
            r.inkCollider = &shape;
        });
        root.SetActive(true);
        return flood;
    }

    game::InkTendrils& MakeTendrils(Vector3 at) {
        auto& root = world.CreateObject("Tendrils");
        root.SetActive(false);
        root.transform().SetPosition(at);
        // Added with empty lists, which are filled below while the root is inactive. Switching the
        // root on must stay last, so that the set becomes active with its tendrils and wall in
        // place.
        auto& set = root.Add<game::InkTendrils>();
        for (int i = 0; i < 10; ++i) {
            auto& t = world.CreateObject("Tendril");
            t.transform().SetParent(&root.transform(), false);
            t.transform().SetLocalPosition({0, 0, static_cast<float>(i)});
            set.tendrils.emplace_back(&t.transform());
        }
        auto& wall = world.CreateObject("Wall");
        wall.transform().SetParent(&root.transform(), false);
        set.collision.emplace_back(&wall.Add<engine::BoxCollider>());
        root.SetActive(true);
        return set;
    }

    // Keeps every hazard busy: rings and bolts attack again as each attack ends, balls that reach the
    // ground are shot again from high up, and each tendril set is shown or hidden every second.
    void KeepBusy() {
        for (auto* r : rings)
            if (!r->attacking()) {
                r->sceneObject().SetActive(true);
                r->Attack();
            }
        for (auto* b : bolts)
            if (!b->attacking()) b->Attack();
        for (auto* b : balls)
            if (b->transform().position().y < 1) b->Shoot({b->transform().position().x, 200, 20}, {0, -1, 0});
        if (frame % 60 == 0)
            for (auto* t : tendrils) (frame / 60) % 2 == 0 ? t->Show() : t->Hide();
        ++frame;
    }

    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            // Restarts come before the step, so that the step already works on the new attacks and
            // shots.
            KeepBusy();
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The hazards' own frame steps, as the world calls them in a frame.
void BM_InkHazardsFrameStep(benchmark::State& state) {
    InkLevel level;
    for (auto _ : state) {
        // Its cost is part of the measured time. The clock is not advanced and the world is not
        // stepped in this loop, so physics, animators and routines stay out of the figure.
        level.KeepBusy();
        for (auto* b : level.balls) b->OnFrame();
        for (auto* r : level.rings) r->OnFrame();
        for (auto* b : level.bolts) b->OnFrame();
        for (auto* f : level.floods) f->OnFrame();
    }
    int attacking = 0;
    // Each attacking hazard adds one, so the sum is at most 20. It is a single look after the last
    // pass, not an average.
    for (auto* r : level.rings) attacking += r->attacking();
    for (auto* b : level.bolts) attacking += b->attacking();
    state.counters["balls"] = static_cast<double>(level.balls.size());
    state.counters["attacking"] = attacking;
    state.counters["floods rising"] = static_cast<double>(level.floods.back()->switchedColliders);
}
BENCHMARK(BM_InkHazardsFrameStep)->Unit(benchmark::kMicrosecond);

// The whole frame with them: the tendrils' routines, the animators, the volumes' physics.
void BM_InkHazardsWholeFrame(benchmark::State& state) {
    InkLevel level;
    for (auto _ : state) level.Frames(1);
    // Written out by hand from 10 sets of 10, so it must be changed along with the constructor or
    // MakeTendrils.
    state.counters["tendrils"] = 100;
}
BENCHMARK(BM_InkHazardsWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
