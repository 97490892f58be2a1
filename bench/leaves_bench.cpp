// What leaves, glows and the marsh cost: a 300-sample leaf stroke drawn and completed among 50 box
// trees, and one frame of 50 growing glows, 10 bubble managers and 100 ink puddles.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawn_items/leaves/leaf_drawing.hpp"
#include "game/drawn_items/leaves/tree_glow.hpp"
#include "game/drawn_items/liquids/bubble_manager.hpp"
#include "game/drawn_items/liquids/ink_trigger.hpp"
#include "game/drawn_items/liquids/liquids.hpp"
#include "game/world/trees/tree_behavior.hpp"

namespace {

using engine::Vector3;

struct Scene {
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::Camera* camera = nullptr;
    game::DrawingManager* manager = nullptr;

    Scene() {
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 4, -60});
        camera = &cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 20000; });
        world.CreateObject("Messenger").Add<game::Messenger>();
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
};

// The player draws one stroke across a row of 50 trees, a sample a frame, and lifts the pencil:
// each sample casts through the trees, the stroke is cut at every tree, and completion splits it.
void LeafStroke(benchmark::State& state, bool withLeaf) {
    game::SaveGameManager::ResetForTests();
    Scene s;
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject& body = s.world.CreateObject("Tree");
        body.tag = "TreeBody";
        body.transform().SetPosition({-50.0f + 2.0f * static_cast<float>(i), 0, static_cast<float>(i % 3)});
        engine::SceneObject& box = s.world.CreateObject("Tree Box");
        box.transform().SetParent(&body.transform(), false);
        box.transform().SetLocalPosition({0, 4, 0});
        box.layer = game::LayerConstants::Trees;
        box.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2.4f, 8, 0.5f}); });
        box.Add<game::TreeBehavior>();
    }
    s.Frames(1);
    std::vector<engine::Vector2> path;
    for (int i = 0; i < 300; ++i) {
        const Vector3 p{-50.0f + 0.33f * static_cast<float>(i), 2.5f + 1.2f * std::sin(0.3f * i), -0.5f};
        const Vector3 screen = s.camera->WorldToScreenPoint(p);
        path.push_back({screen.x, screen.y});
    }
    engine::Input& input = s.world.system<engine::Input>();
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneObject& o = s.world.CreateObject("leaf");
        o.transform().SetParent(&s.manager->transform(), false);
        game::LeafDrawing* leaf = withLeaf ? &o.Add<game::LeafDrawing>() : nullptr;
        state.ResumeTiming();
        input.InjectTouchBegan(0, path.front());
        s.Frames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            input.InjectTouchMoved(0, path[i]);
            s.Frames(1);
        }
        input.InjectTouchEnded(0, path.back());
        s.Frames(1);
        if (leaf) leaf->Complete();
        state.PauseTiming();
        for (auto* d : s.world.FindObjectsOfType<game::LeafDrawing>(true)) s.world.Destroy(d->sceneObject());
        s.world.Destroy(o);
        s.Frames(1);
        state.ResumeTiming();
    }
}
void BM_LeafStrokeOf300SamplesAmong50Trees(benchmark::State& state) { LeafStroke(state, true); }
// The same 300 frames of the finger moving over the trees with no drawing open.
void BM_LeafStrokeFramesWithoutADrawing(benchmark::State& state) { LeafStroke(state, false); }
BENCHMARK(BM_LeafStrokeOf300SamplesAmong50Trees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeafStrokeFramesWithoutADrawing)->Unit(benchmark::kMillisecond);

// The same frames with nothing of the marsh in them, taken away so the figure is the marsh's own.
void FillMarsh(Scene& s, bool withMarsh) {
    engine::SceneObject& liquids = s.world.CreateObject("Liquids");
    liquids.Add<game::Liquids>();
    if (!withMarsh) return;
    for (int i = 0; i < 50; ++i) {
        engine::SceneObject& o = s.world.CreateObject("Glow");
        o.transform().SetPosition({4.0f * static_cast<float>(i), 0, 20});
        o.AddWith<game::TreeGlow>([](game::TreeGlow& g) { g.removeInkWhileMoving = true; });
    }
    engine::SceneObject& bubble = s.world.CreateObject("Bubble");
    bubble.SetActive(false);
    auto& prefab = bubble.Add<game::SwampBubble>();
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject& o = s.world.CreateObject("Bubbles");
        o.SetActive(false);
        o.AddWith<game::BubbleManager>([&](game::BubbleManager& m) {
            m.bubblePrefab = prefab;
            for (int k = 0; k < 8; ++k)
                m.positions.push_back({static_cast<float>(k), 0, static_cast<float>(i)});
        });
        o.SetActive(true);
    }
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& o = s.world.CreateObject("Ink");
        o.transform().SetPosition({3.0f * static_cast<float>(i), 0, 40});
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetTrigger(true); });
        o.Add<game::InkTrigger>();
    }
}

// One frame while every glow grows (a new growth each 30 frames), the bubble managers wait and spawn,
// and the puddles are idle: the marsh's own cost, less the same frame without it.
void MarshFrame(benchmark::State& state, bool withMarsh) {
    game::SaveGameManager::ResetForTests();
    Scene s;
    FillMarsh(s, withMarsh);
    s.Frames(70);  // past the liquids' first second
    std::vector<game::TreeGlow*> glows = s.world.FindObjectsOfType<game::TreeGlow>();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) {
            for (size_t i = 0; i < glows.size(); ++i) {
                glows[i]->transform().SetLocalScale({1, 1, 1});
                glows[i]->Grow(2.0f + static_cast<float>(i % 4));
            }
        }
        s.Frames(1);
    }
}
void BM_MarshFrameOf50Glows10BubbleManagers100InkPuddles(benchmark::State& state) { MarshFrame(state, true); }
void BM_MarshFrameEmpty(benchmark::State& state) { MarshFrame(state, false); }
BENCHMARK(BM_MarshFrameOf50Glows10BubbleManagers100InkPuddles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarshFrameEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
