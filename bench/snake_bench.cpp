// What ground snakes cost: 50 snakes in the grass with 20 drawn eggs in play. Forty sway between their
// turning points, each with an egg to measure every frame (the eggs lie just too high to be chased,
// so the chase never ends the sway), and ten lunge at a player they have sighted. The first benchmark
// times the snakes' own frame steps; the second adds an egg completed every frame, announced on the
// bus to every snake.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/templates/distortion_rig.hpp"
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
#include "game/actors/player.hpp"
#include "game/actors/player_trigger.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/message.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/tag_constants.hpp"
#include "game/creatures/snakes/enemy_snake.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/eggs/egg_drawing.hpp"

namespace {

using engine::Vector3;

constexpr int kSnakes = 50;
constexpr int kEggs = 20;
constexpr int kLunging = 10;

struct SnakeGrass {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::EnemySnake*> snakes;
    std::vector<game::EggDrawing*> eggs;

    SnakeGrass() {
        world.random().InitState(7);
        content::RegisterDistortionRig(world);
        content::RegisterStickmanTemplates(world);
        world.CreateObject("Messenger").Add<game::Messenger>();
        world.CreateObject("DrawingManager").Add<game::DrawingManager>();
        auto& player = world.CreateObject("Player");
        player.tag = game::TagConstants::Player;
        player.transform().SetPosition({0, 1, -400});
        player.AddWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetUseGravity(false); });
        player.Add<game::Player>();
        auto controller = std::make_shared<engine::AnimatorController>("BenchSnake");
        controller->AddLayer("Base").AddState("Default");
        controller->AddBool("Moving").AddBool("Sleeping");
        for (const char* t : {"Taunt", "Bite", "Hit", "Die"}) controller->AddTrigger(t);
        for (int i = 0; i < kSnakes; ++i) {
            // Rows 30 apart in depth: the sway bands never meet.
            const Vector3 at{static_cast<float>(i % 10) * 60, 0, static_cast<float>(i / 10) * 30};
            snakes.push_back(&MakeSnake(at, controller));
        }
        for (int i = 0; i < kEggs; ++i) {
            auto& o = world.CreateObject("egg");
            o.transform().SetPosition(snakes[i]->transform().position() + Vector3(8, 3.5f, 0));
            eggs.push_back(&o.Add<game::EggDrawing>());
        }
        Frames(2);  // started
        for (int i = 0; i < kEggs; ++i) snakes[i]->closestEgg = *eggs[i];
        for (int i = kSnakes - kLunging; i < kSnakes; ++i) snakes[i]->sightTrigger->SetPlayerIsPresent(true);
        Frames(70);  // past the idle second and the taunts
    }

    game::EnemySnake& MakeSnake(Vector3 at,
                                const std::shared_ptr<const engine::AnimatorController>& controller) {
        auto& root = world.CreateObject("Snake");
        root.SetActive(false);
        root.tag = game::EnemySnake::kTag;
        root.transform().SetPosition(at);
        root.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({4.6f, 1, 1.2f}); });
        root.AddWith<engine::Rigidbody>([](engine::Rigidbody& r) {
            r.SetUseGravity(false);
            r.SetKinematic(true);
        });
        auto& sight = world.CreateObject("Sight");
        sight.transform().SetParent(&root.transform(), false);
        sight.AddWith<engine::SphereCollider>([](engine::SphereCollider& s) {
            s.SetRadius(0.5f);
            s.SetTrigger(true);
        });
        auto& trigger = sight.Add<game::PlayerTrigger>();
        auto& mouth = world.CreateObject("Mouth");
        mouth.transform().SetParent(&root.transform(), false);
        mouth.transform().SetLocalPosition({2.4f, 0.5f, 0});
        auto turn = [&](float x) -> engine::Transform& {
            auto& t = world.CreateObject("Turn");
            t.transform().SetPosition({x, 0, at.z});
            return t.transform();
        };
        root.Add<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
        auto& snake = root.Add<game::EnemySnake>();
        snake.sightTrigger = &trigger;
        snake.mouthPoint = mouth.transform();
        snake.snakeFlipperLeft = turn(at.x - 20);
        snake.snakeFlipperRight = turn(at.x + 20);
        snake.speedAttack = 0.5f;  // a slow lunge keeps the lungers in their own patch of grass
        root.SetActive(true);
        return snake;
    }

    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The snakes' frame steps alone, as the world calls them in a frame.
void BM_Snake50Eggs20FrameStep(benchmark::State& state) {
    SnakeGrass grass;
    for (auto _ : state)
        for (auto* s : grass.snakes) s->OnFrame();
    int sighted = 0, moving = 0;
    for (auto* s : grass.snakes) {
        sighted += s->playerSighted();
        moving += s->isMoving();
    }
    state.counters["snakes"] = static_cast<double>(grass.snakes.size());
    state.counters["sighted"] = sighted;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_Snake50Eggs20FrameStep)->Unit(benchmark::kMicrosecond);

// The same with one egg announced to all fifty snakes each frame.
void BM_Snake50Eggs20WithAnEggCompleted(benchmark::State& state) {
    SnakeGrass grass;
    size_t next = 0;
    for (auto _ : state) {
        game::Messenger::instance->Publish("egg", game::Message(grass.eggs[next], "complete"));
        next = (next + 1) % grass.eggs.size();
        for (auto* s : grass.snakes) s->OnFrame();
    }
}
BENCHMARK(BM_Snake50Eggs20WithAnEggCompleted)->Unit(benchmark::kMicrosecond);

}  // namespace
