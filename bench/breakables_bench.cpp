// Frame cost of the breakables: 300 idle ones of six kinds, each with its animator and tap box, and
// a row of 100 fences 3 units apart cut at one end so the chain falls along it (each fence tips, its
// body tumbles and it is removed 4 s later). The peer is the same row of bodies with no components,
// all released at once.
// Goal: under 0.1 ms a frame for either.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/world/breakables/choppable_sign.hpp"
#include "game/world/breakables/choppable_snake_skull.hpp"
#include "game/world/breakables/choppable_wall_spike.hpp"
#include "game/world/breakables/choppable_wood_fence.hpp"
#include "game/world/breakables/interactable_barrier.hpp"
#include "game/world/breakables/interactable_miner.hpp"

namespace {

using namespace engine;

// Woods::Step advances the clock by this much, so 60 steps make one second of game time.
constexpr float kFrame = 1.0f / 60.0f;

// One layer with no states, plus the parameters. Each Woods builds it once and passes the same
// pointer to every Look animator.
std::shared_ptr<const AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>("Breakable");
    c->AddLayer("Base");
    c->AddFloat("HP", 1).AddBool("IsDead");
    for (const char* t : {"Hit", "Cut", "Fall", "Break"}) c->AddTrigger(t);
    return c;
}

// A world with a clock stepped by hand. The world owns the clock, and the raw pointer beside it
// stays valid as long as the world does.
struct Woods {
    ManualClock* clock;
    World world;
    std::shared_ptr<const AnimatorController> controller = Controller();

    Woods() : Woods(std::make_unique<ManualClock>()) {}
    // Members are initialised in the order they are declared, so clock takes the address before
    // world moves the pointer away. With world declared first, clock would be null.
    explicit Woods(std::unique_ptr<ManualClock> c) : clock(c.get()), world(std::move(c)) {
        world.CreateObject("Messenger").Add<game::Messenger>();
    }
    // Makes the parts shared by the five kinds that go through Make: a root with an animator on
    // one child and a trigger box on another. The kind's own component is left to Make, so it
    // finds both children in place.
    SceneObject& Body(const char* name, Vector3 at) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        auto& look = world.CreateObject("Look");
        look.transform().SetParent(&object.transform(), false);
        look.Add<Animator>(controller);
        auto& tap = world.CreateObject("Tap");
        tap.transform().SetParent(&object.transform(), false);
        tap.AddWith<BoxCollider>([](BoxCollider& b) { b.SetTrigger(true); });
        return object;
    }
    template <class T>
    T& Make(const char* name, Vector3 at) {
        return Body(name, at).AddWith<T>([](T& t) { t.supportedToolTypes = {game::ToolType::Pickaxe}; });
    }
    // A standing fence without its breakable component, so that the peer benchmark can use the
    // same body. It is kinematic and takes no gravity, so it stays put until something releases
    // it.
    SceneObject& FenceBody(float x) {
        auto& object = world.CreateObject("Fence");
        object.transform().SetPosition({x, 0, 0});
        object.AddWith<Rigidbody>([](Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        object.AddWith<BoxCollider>([](BoxCollider& b) { b.SetSize({0.2f, 2, 1}); });
        return object;
    }
    void Step() {
        clock->Advance(kFrame);
        world.Step();
    }
};

void BM_IdleBreakables300(benchmark::State& state) {
    Woods woods;
    for (int i = 0; i < 300; ++i) {
        // A grid of 30 columns 3 units apart and 10 rows 4 units apart: i = 95 is column 5, row 3,
        // at (15, 0, 12).
        const Vector3 at(3.0f * static_cast<float>(i % 30), 0, 4.0f * static_cast<float>(i / 30));
        // Each kind gets 50 of the 300. As 30 is a multiple of 6, a column holds a single kind.
        switch (i % 6) {
            case 0:
                woods.Make<game::ChoppableSign>("Sign", at);
                break;
            case 1:
                woods.Make<game::ChoppableSnakeSkull>("Skull", at);
                break;
            case 2:
                woods.Make<game::ChoppableWallSpike>("Spike", at);
                break;
            case 3:
                woods.Make<game::InteractableBarrier>("Barrier", at);
                break;
            case 4:
                woods.Make<game::InteractableMiner>("Wall", at);
                break;
            default: {
                auto& object = woods.FenceBody(at.x);
                // FenceBody places the fence by x alone, at z = 0. This moves it to its row before
                // the component is added.
                object.transform().SetPosition(at);
                object.Add<game::ChoppableWoodFence>();
            }
        }
    }
    // Ten untimed frames keep the first-frame work out of the figure.
    for (int i = 0; i < 10; ++i) woods.Step();
    for (auto _ : state) woods.Step();
    state.SetLabel("goal: under 100 us a frame");
}
BENCHMARK(BM_IdleBreakables300)->Unit(benchmark::kMicrosecond);

// A fresh row of 100 fences whenever the last chain is over, so every timed frame is one of a chain.
void FenceChain(benchmark::State& state, bool components) {
    std::unique_ptr<Woods> woods;
    std::vector<Ref<SceneObject>> row;
    // Replaces the whole world, then starts the fall: one hit on the fence at x = 0 with
    // components, or every body made non-kinematic without them.
    auto build = [&] {
        woods = std::make_unique<Woods>();
        row.clear();
        for (int i = 0; i < 100; ++i) {
            auto& object = woods->FenceBody(3.0f * static_cast<float>(i));
            if (components) object.Add<game::ChoppableWoodFence>();
            row.emplace_back(&object);
        }
        // One frame passes before the hit, so the fences have been through a step when the chain
        // begins.
        woods->Step();
        if (components) {
            row.front()->transform().GetComponent<game::ChoppableWoodFence>()->Interact(
                game::ToolType::Sword, 10, game::OlvexColor::None, nullptr);
        } else {
            for (auto& fence : row) fence->transform().GetComponent<Rigidbody>()->SetKinematic(false);
        }
    };
    build();
    int frames = 0;
    for (auto _ : state) {
        woods->Step();
        // 60 * 56 is 3360 frames, or 56 s, which leaves 2 s to spare after those 54.
        if (++frames < 60 * 56) continue;  // 50 s of chain and the last fence's 4 s on the ground
        // Destroying the old world and building 100 new fences is not part of a frame's cost, so
        // both happen with the timer stopped.
        state.PauseTiming();
        build();
        frames = 0;
        state.ResumeTiming();
    }
}

void BM_FenceChain100Falling(benchmark::State& state) {
    FenceChain(state, true);
    state.SetLabel("goal: under 100 us a frame");
}
BENCHMARK(BM_FenceChain100Falling)->Unit(benchmark::kMicrosecond);

void BM_FenceBodies100Tumbling(benchmark::State& state) {
    FenceChain(state, false);
    state.SetLabel("peer: the same 100 bodies released at once, with no components");
}
BENCHMARK(BM_FenceBodies100Tumbling)->Unit(benchmark::kMicrosecond);

}  // namespace
