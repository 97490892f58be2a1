// What power costs: completing a drawn wire of 200 points in a level of 100 power boxes and 50
// powered wires (it crosses some of them), and one frame of 200 machines polling 4 boxes each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/layer_constants.hpp"
#include "game/core/messaging/messenger.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/power/powerable.hpp"
#include "game/drawn_items/power/wire_drawing.hpp"
#include "game/drawn_items/power/wireable.hpp"

namespace {

using engine::Vector3;
using game::PowerType;

struct PowerLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    game::DrawingManager* manager = nullptr;
    std::vector<game::Wireable*> boxes;
    std::vector<game::WireDrawing*> wires;

    PowerLevel() {
        world.CreateObject("Messenger").Add<game::Messenger>();
        manager = &world.CreateObject("Drawing Manager").Add<game::DrawingManager>();
        // 50 pairs of boxes, a source in front and a consumer behind, 6 units apart along the way.
        for (int i = 0; i < 50; ++i) {
            for (const bool consumer : {false, true}) {
                auto& o = world.CreateObject("box");
                o.layer = game::LayerConstants::Wireable;
                o.transform().SetPosition({6.0f * static_cast<float>(i), 0, consumer ? 4.0f : 0.0f});
                o.AddWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({1, 1, 1}); });
                boxes.push_back(&o.AddWith<game::Wireable>([&](game::Wireable& w) {
                    w.powerType = PowerType::Green;
                    w.input = consumer;
                }));
            }
        }
        Frames(1);
        for (int i = 0; i < 50; ++i) {
            const float x = 6.0f * static_cast<float>(i);
            Wire({{x, 0, 0}, {x, 0, 1}, {x, 0, 2}, {x, 0, 3}, {x, 0, 4}});
        }
        Frames(3);
        // A finished drawing hands its strokes to the wire it splits into and goes.
        wires = manager->wires->GetAllInChildren<game::WireDrawing>(true);
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
    void Wire(const std::vector<Vector3>& points) {
        auto& o = world.CreateObject("wire");
        o.transform().SetParent(&manager->wires->transform(), false);
        o.Add<game::WireDrawing>().LoadFromPointList(points);
    }
};

// The player lifts the pencil: the stroke is split into its wire, which finds its boxes (a probe
// per segment), its crossings with the powered wires, and its state.
void BM_CompleteA200PointWireAmong100BoxesAnd50Wires(benchmark::State& state) {
    game::SaveGameManager::ResetForTests();
    PowerLevel level;
    std::vector<Vector3> points;
    // Along the way between the rows of boxes, crossing the first 20 wires.
    for (int i = 0; i < 200; ++i) points.push_back({-1.0f + 0.6f * static_cast<float>(i), 0, 2.0f});
    if (level.wires.size() != 50 || !level.wires.front()->powerActivated) {
        state.SkipWithError("the 50 wires are not powered");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto& o = level.world.CreateObject("wire");
        o.transform().SetParent(&level.manager->wires->transform(), false);
        auto& wire = o.Add<game::WireDrawing>();
        wire.CreateNewLine(false);
        wire.currentLine()->AddSinglePoint(points.front());
        for (size_t i = 1; i < points.size(); ++i) wire.currentLine()->AddSegment(points[i - 1], points[i]);
        wire.CompleteCurrentLine();
        state.ResumeTiming();

        wire.Complete();

        state.PauseTiming();
        for (auto* w : level.wires) w->connectedWires.clear();
        for (auto* piece : level.manager->wires->GetAllInChildren<game::WireDrawing>(true)) {
            if (std::find(level.wires.begin(), level.wires.end(), piece) == level.wires.end())
                level.world.DestroyImmediate(&piece->sceneObject());
        }
        state.ResumeTiming();
    }
    game::SaveGameManager::ResetForTests();
}
BENCHMARK(BM_CompleteA200PointWireAmong100BoxesAnd50Wires)->Unit(benchmark::kMicrosecond);

// 200 machines, each polling its 4 boxes in its frame step; every other box is on, so half the
// machines stay off and half stay on, and nothing changes from frame to frame.
void BM_200MachinesPolling4BoxesAFrame(benchmark::State& state) {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::vector<game::Wireable*> boxes;
    for (int i = 0; i < 800; ++i) {
        boxes.push_back(&world.CreateObject("box").AddWith<game::Wireable>(
            [&](game::Wireable& w) { w.activated = (i / 4) % 2 == 0; }));
    }
    std::vector<game::Powerable*> machines;
    for (int m = 0; m < 200; ++m) {
        machines.push_back(&world.CreateObject("machine").AddWith<game::Powerable>([&](game::Powerable& p) {
            for (int k = 0; k < 4; ++k) p.powerBoxes.emplace_back(*boxes[static_cast<size_t>(m * 4 + k)]);
        }));
    }
    for (auto* m : machines) m->OnFrame();
    for (auto _ : state) {
        for (auto* m : machines) m->OnFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_200MachinesPolling4BoxesAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
