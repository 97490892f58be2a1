// What ink rats cost: 200 rats on open ground, half of them chasing a player they see and running their
// attack cycles (an attack every three seconds, each with its lunge), the others walking their patrols.
// The first benchmark times the rats' own frame steps (sight, chase or patrol, the attack cycle, the
// lunge, facing), the second the whole frame around them (physics of their volumes, animators).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/templates/stickman_templates.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/actors/patrol_point_group.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/actors/player_trigger_persistent.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/enemies/enemy_rat.hpp"

namespace {

using engine::Vector3;

constexpr int kRats = 200;

std::shared_ptr<const engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>("BenchRat");
    controller->AddLayer("Base").AddState("Default");
    controller->AddBool("PlayerSighted").AddBool("Moving").AddBool("Attacking").AddFloat("FacingAngle");
    controller->AddInt("NextAction");
    for (const char* t : {"ChooseState", "Attack", "Hit", "Die", "Freeze", "Thaw"}) controller->AddTrigger(t);
    return controller;
}

struct RatLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::EnemyRat*> rats;
    std::vector<engine::SceneObject*> markers;
    int frame = 0;

    RatLevel() {
        world.random().InitState(7);
        content::RegisterStickmanTemplates(world);
        auto& ground = world.CreateObject("Ground");
        ground.tag = game::TagConstants::Terrain;
        ground.layer = game::LayerConstants::Terrain;
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({200, 1, 200}); });
        auto& player = world.CreateObject("Player");
        player.tag = game::TagConstants::Player;
        player.transform().SetPosition({0, 1, -40});
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        player.Add<game::Player>();
        auto controller = Controller();
        for (int i = 0; i < kRats; ++i) {
            const Vector3 at{-28 + 4.0f * static_cast<float>(i % 15), 0,
                             -28 + 4.0f * static_cast<float>(i / 15)};
            rats.push_back(&MakeRat(at, controller, i % 2 == 0));
        }
        Frames(60);
    }

    game::EnemyRat& MakeRat(Vector3 at, const std::shared_ptr<const engine::AnimatorController>& controller,
                            bool chases) {
        auto& root = world.CreateObject("Rat");
        root.SetActive(false);
        root.transform().SetPosition(at);
        root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1.6f, 0.6f, 0.8f}); });
        root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        auto volume = [&](const char* name) -> engine::SceneObject& {
            auto& o = world.CreateObject(name);
            o.transform().SetParent(&root.transform(), false);
            o.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
                s.SetRadius(0.5f);
                s.SetTrigger(true);
            });
            return o;
        };
        auto& sight = volume("Sight").Add<game::PlayerTrigger>();
        auto& reach = volume("Attack Reach").Add<game::PlayerTrigger>();
        auto& bite = volume("Bite").Add<game::PlayerTriggerPersistent>();
        auto& marker = world.CreateObject("Lunge");
        marker.transform().SetParent(&root.transform(), false);
        marker.SetActive(false);
        root.Add<engine::Animator>(controller);
        auto& rat = root.Add<game::EnemyRat>();
        rat.sightTrigger = &sight;
        rat.attackTrigger = &reach;
        rat.damageTrigger = &bite;
        rat.lungeTrigger = &marker;
        rat.damage = 0;  // the player lives through the whole run
        rat.speed = 0.05f;
        // The player stands far off: a full lunge would pile the whole herd on one spot, so each lunge
        // is a short hop that keeps the rats spread over the ground as in a level.
        rat.lungeDistance = 0.02f;
        rat.wanderFrequency = 0;
        if (!chases) {
            auto& group = world.CreateObject("Patrol").Add<game::PatrolPointGroup>();
            for (Vector3 p : {at + Vector3(-1.5f, 0, 0), at + Vector3(1.5f, 0, 1)}) {
                auto& point = world.CreateObject("Point");
                point.transform().SetPosition(p);
                group.patrolPoints.emplace_back(&point.transform());
            }
            rat.patrolPointGroup = &group;
            rat.currentAction = game::CreatureAction::Patroling;
        }
        root.SetActive(true);
        if (chases) {
            sight.SetPlayerIsPresent(true);
            reach.SetPlayerIsPresent(true);
            bite.SetPlayerIsPresent(true);
            markers.push_back(&marker);
        }
        return rat;
    }

    // The marker as an attack animation would switch it: on for half a second of each second.
    void SwitchMarkers() {
        const bool on = frame % 60 >= 15 && frame % 60 < 45;
        for (engine::SceneObject* m : markers) m->SetActive(on);
        ++frame;
    }

    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            SwitchMarkers();
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The rats' frame steps alone, as the world calls them in a frame: per-frame and living steps.
void BM_Rat200FrameStep(benchmark::State& state) {
    RatLevel level;
    int attacking = 0, patroling = 0;
    for (auto _ : state) {
        level.SwitchMarkers();
        for (auto* r : level.rats) r->OnFrame();
    }
    for (auto* r : level.rats) {
        attacking += r->attackTimer() > 0 || r->attackCooldownTimer() > 0;
        patroling += r->patroling();
    }
    state.counters["rats"] = static_cast<double>(level.rats.size());
    state.counters["in attack cycle"] = attacking;
    state.counters["patroling"] = patroling;
}
BENCHMARK(BM_Rat200FrameStep)->Unit(benchmark::kMicrosecond);

// The whole frame with them: physics of their bodies and volumes, their animators.
void BM_Rat200WholeFrame(benchmark::State& state) {
    RatLevel level;
    for (auto _ : state) level.Frames(1);
}
BENCHMARK(BM_Rat200WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
