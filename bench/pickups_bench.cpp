// Cost of a physics step in a level full of pick-ups: 100 collectibles and 100 persistent event
// triggers, the player standing inside all of them, so every step brings 200 trigger stays to their
// components. The collectibles are held (not yet takeable) and the triggers wait for another tag, so
// each stay does its checks and nothing ends the scene. The peer is the same scene with bare trigger
// volumes and no components on them: the difference is the pick-ups' own cost. Goal: under 0.05 ms a
// step for the pick-ups' scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/world/collectibles/heart_crystal.hpp"
#include "game/world/glue/event_list_trigger.hpp"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;
constexpr int kEach = 100;

struct PickupScene {
    ManualClock* clock;
    World world;

    explicit PickupScene(bool components) : PickupScene(components, std::make_unique<ManualClock>()) {}
    PickupScene(bool components, std::unique_ptr<ManualClock> c) : clock(c.get()), world(std::move(c)) {
        world.time().fixedDeltaTime = kStep;
        auto& player = world.CreateObject("Player");
        player.tag = "Player";
        player.AddWith<Rigidbody>([](Rigidbody& r) { r.SetKinematic(true); });
        player.AddWith<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.5f); });
        for (int i = 0; i < 2 * kEach; ++i) {
            auto& object = world.CreateObject(i < kEach ? "Crystal" : "Trigger");
            object.transform().SetPosition({0.01f * static_cast<float>(i % 10), 0, 0});
            object.AddWith<BoxCollider>([](BoxCollider& b) {
                b.SetSize({4, 4, 4});
                b.SetTrigger(true);
            });
            if (!components) continue;
            if (i < kEach) {
                object.AddWith<game::HeartCrystal>([](game::HeartCrystal& h) { h.canCollect = false; });
            } else {
                object.AddWith<game::EventListTrigger>([&](game::EventListTrigger& t) {
                    t.persistent = true;
                    t.targetTag = "Enemy";
                    t.callMethods.calls.push_back({&player, "Nothing", {}});
                });
            }
        }
        for (int s = 0; s < 10; ++s) Step();  // the contacts are made and the stays begin
    }
    void Step() {
        clock->Advance(kStep);
        world.Step();
    }
};

void BM_PickupsPhysicsStep(benchmark::State& state) {
    PickupScene scene(true);
    for (auto _ : state) scene.Step();
    state.SetLabel("goal: under 50 us a step");
}
BENCHMARK(BM_PickupsPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_BareTriggersPhysicsStep(benchmark::State& state) {
    PickupScene scene(false);
    for (auto _ : state) scene.Step();
    state.SetLabel("peer: the same volumes with no components");
}
BENCHMARK(BM_BareTriggersPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
