// What drawn ice costs: completing a 500-sample frost drawing among 300 ice receivers on screen
// (every receiver tested against the rays through the samples and long gaps, steam looked for along
// the strokes), against the same drawing with no receivers; and one frame of 50 faded ice drawings
// advancing their water lines and handing them to the mask, against the same step with none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/ice/ice_drawing.hpp"
#include "game/drawn_items/ice/iceable_bounds.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace {

using engine::Vector3;

struct Scene {
    engine::World world{std::make_unique<engine::ManualClock>()};
    game::DrawingManager* manager = nullptr;

    Scene() {
        game::SaveGameManager::ResetForTests();
        engine::SceneObject& cam = world.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 30, -30});
        cam.transform().SetRotation(engine::Quat::Euler({45, 0, 0}));
        cam.AddWith<engine::Camera>([](engine::Camera& c) { c.farClipPlane = 1000; });
        world.CreateObject("Messenger").Add<game::Messenger>();
        world.CreateObject("Liquids").Add<game::Liquids>();
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        Frames(70);  // the liquids ready
    }
    ~Scene() { game::SaveGameManager::ResetForTests(); }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
    // An ice drawing of `strokes` strokes wandering over the ground, `samples` points in all, with a
    // water line of every sample when `water`.
    game::IceDrawing& Ice(int samples, int strokes, bool water) {
        engine::SceneObject& o = world.CreateObject("ice");
        o.transform().SetParent(&manager->ice->transform(), false);
        auto& ice = o.Add<game::IceDrawing>();
        const int perStroke = samples / strokes;
        for (int s = 0; s < strokes; ++s) {
            ice.CreateNewLine(false);
            if (water && !ice._waterLineStarted) ice.CreateNewWaterLine();
            Vector3 last{0.0f};
            for (int i = 0; i < perStroke; ++i) {
                const float t = static_cast<float>(i);
                // Every tenth step is a long one, so gaps' middles are tested too.
                const Vector3 p{-20.0f + 0.08f * t + (i % 10 == 0 ? 1.5f : 0), 0,
                                -5.0f + 4.0f * static_cast<float>(s) + 2.0f * std::sin(0.1f * t)};
                if (i == 0) {
                    ice.currentLine()->AddSinglePoint(p);
                    if (water) ice._currentWaterLine->AddSinglePoint(p);
                } else {
                    ice.currentLine()->AddSegment(last, p);
                    if (water) ice._currentWaterLine->AddSegment(last, p);
                }
                last = p;
            }
            ice.CompleteCurrentLine();
        }
        return ice;
    }
};

void CompleteAmongReceivers(benchmark::State& state) {
    Scene s;
    const int receivers = static_cast<int>(state.range(0));
    for (int i = 0; i < receivers; ++i) {
        engine::SceneObject& o = s.world.CreateObject("Receiver");
        o.transform().SetPosition(
            {-24.0f + 0.16f * static_cast<float>(i), 0.5f, -8.0f + 0.05f * static_cast<float>(i)});
        o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) {
            b.SetSize({0.5f, 1, 0.5f});
            b.SetTrigger(true);
        });
        o.Add<game::IceableBounds>();
    }
    s.Frames(1);
    for (auto _ : state) {
        state.PauseTiming();
        game::IceDrawing& ice = s.Ice(500, 5, false);
        state.ResumeTiming();
        ice.Complete();
        state.PauseTiming();
        s.world.DestroyImmediate(&ice.sceneObject());
        state.ResumeTiming();
    }
}
BENCHMARK(CompleteAmongReceivers)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// The ice's own share of a frame: each faded drawing advances its water lines and hands them to the
// mask's draw list (the draw list is let go after each frame, as the engine's frame does).
void FrameOfWaterLines(benchmark::State& state) {
    Scene s;
    const int count = static_cast<int>(state.range(0));
    std::vector<game::IceDrawing*> drawings;
    for (int i = 0; i < count; ++i) {
        drawings.push_back(&s.Ice(40, 1, true));
        drawings.back()->Complete();
    }
    s.Frames(100);  // past the fade: only the water lines are drawn
    auto& graphics = s.world.system<engine::Graphics>();
    for (auto _ : state) {
        for (game::IceDrawing* d : drawings) d->UpdateLines();
        graphics.EndFrame();
        graphics.BeginFrame();
    }
}
BENCHMARK(FrameOfWaterLines)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
