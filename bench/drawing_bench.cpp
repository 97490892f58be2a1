// What drawing costs: a stroke grown one sample at a time as the finger moves, its completion with the
// 2-degree thinning, and a frame of warping many strokes through a moving rig. Last, the frame of a
// stroke being drawn: a sample added and the frame's triangles prepared for the screen, at 100 and at
// 100,000 points (goal: the same cost at both, under 20 us).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/shader.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"

namespace {

using engine::Vector3;

// A wavy stroke of `count` samples, as a finger might draw it.
std::vector<Vector3> Samples(int count) {
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * 0.05f;
        points.push_back({t, std::sin(t) * 2.0f, 0});
    }
    return points;
}

struct Scene {
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::SceneObject& owner = world.CreateObject("drawing");
};

// A stroke of the samples, drawn one at a time as the finger moves.
void DrawStroke(Scene& scene, const std::vector<Vector3>& points) {
    game::Line line(nullptr, engine::Color::black(), 0.2f, game::LineMeshType::XY, scene.owner.transform());
    line.AddSinglePoint(points[0]);
    for (size_t i = 1; i < points.size(); ++i) line.AddSegment(points[i - 1], points[i]);
    benchmark::DoNotOptimize(line.mesh.get());
}

// One sample added to an open stroke, as the drawing does every frame the finger moves. Goal: under
// 0.5 us a point whatever the stroke's length, so the per-point figure at 10,000 is that at 100.
void BM_StrokePointByPoint(benchmark::State& state) {
    Scene scene;
    const auto points = Samples(static_cast<int>(state.range(0)));
    for (auto _ : state) DrawStroke(scene, points);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("goal: per_point < 0.5us at every length");
}
BENCHMARK(BM_StrokePointByPoint)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Linearity: the cost of a point in a 10,000-point stroke over that in a 100-point one, the two drawn
// in turn (a hundred short strokes for each long one, so both sides draw as many points).
void BM_StrokeLengthRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    const auto shortStroke = Samples(100), longStroke = Samples(10000);
    double shortSeconds = 0, longSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i) DrawStroke(scene, shortStroke);
        auto t1 = Clock::now();
        DrawStroke(scene, longStroke);
        auto t2 = Clock::now();
        shortSeconds += std::chrono::duration<double>(t1 - t0).count();
        longSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = longSeconds / shortSeconds;
    state.counters["ratio_goal"] = 2.0;
    state.SetLabel("goal: ratio (per point at 10,000 / at 100) < 2");
}
BENCHMARK(BM_StrokeLengthRatio)->Unit(benchmark::kMillisecond);

// The finger lifts: end cap, rest vertices, bounds and thinning of the samples.
void BM_CompleteAndThin(benchmark::State& state) {
    Scene scene;
    const auto points = Samples(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        game::Line line(nullptr, engine::Color::black(), 0.2f, game::LineMeshType::XY,
                        scene.owner.transform());
        line.needSimplified = true;
        line.LoadVector3List(points);
        state.ResumeTiming();
        line.Complete();
        benchmark::DoNotOptimize(line.abstractPoints.data());
    }
}
BENCHMARK(BM_CompleteAndThin)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame in which a rig's corner moved and every stroke on it is bent again.
void BM_WarpStrokesThroughMovingRig(benchmark::State& state) {
    Scene scene;
    engine::SceneObject& rigObject = scene.world.CreateObject("rig");
    auto corner = [&](const char* name, Vector3 at) -> engine::Transform& {
        engine::SceneObject& c = scene.world.CreateObject(name);
        c.transform().SetParent(&rigObject.transform(), false);
        c.transform().SetLocalPosition(at);
        return c.transform();
    };
    engine::Transform& tl = corner("TL", {-1, 4, 0});
    engine::Transform& tr = corner("TR", {1, 4, 0});
    engine::Transform& bl = corner("BL", {-1, 0, 0});
    engine::Transform& br = corner("BR", {1, 0, 0});
    auto& rig = rigObject.AddWith<game::Distortion>([&](game::Distortion& d) {
        d.TL = engine::Ref<engine::Transform>(tl);
        d.TR = engine::Ref<engine::Transform>(tr);
        d.BL = engine::Ref<engine::Transform>(bl);
        d.BR = engine::Ref<engine::Transform>(br);
    });

    const int strokes = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<game::Line>> lines;
    const auto points = Samples(30);  // a typical stroke of a figure
    for (int i = 0; i < strokes; ++i) {
        auto line = std::make_unique<game::Line>(nullptr, engine::Color::black(), 0.2f,
                                                 game::LineMeshType::XY, scene.owner.transform());
        line->LoadVector3List(points);
        line->Complete();
        line->distortion = engine::Ref<game::Distortion>(rig);
        lines.push_back(std::move(line));
    }
    float phase = 0;
    for (auto _ : state) {
        phase += 0.1f;
        tr.SetLocalPosition({1 + 0.3f * std::sin(phase), 4, 0});
        rig.OnFrame();
        for (auto& line : lines) {
            rig.needDistort = true;  // each stroke as if on a rig of its own that moved
            line->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * strokes);
}
BENCHMARK(BM_WarpStrokesThroughMovingRig)->Arg(100)->Unit(benchmark::kMicrosecond);

// A stroke being drawn on the screen: each frame one sample joins it and the frame's triangles are
// prepared for a 1280x720 window, as a window's frame does before it hands them to the display. A
// stroke that has doubled its length is drawn again from its start (outside the timing), so the
// figure stays that of its length.
struct DrawingFrame {
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::SceneObject& owner = world.CreateObject("drawing");
    engine::Camera* camera = nullptr;
    std::unique_ptr<game::Line> line;
    int points = 0, samples = 0;
    Vector3 last{0.0f};

    explicit DrawingFrame(int length) : points(length) {
        engine::SceneObject& c = world.CreateObject("Camera");
        c.transform().SetPosition({0, 0, -30});
        camera = &c.Add<engine::Camera>();
        world.system<engine::Graphics>().SetScreenSize(1280, 720);
        Restart();
    }
    bool Doubled() const { return line->abstractPoints.size() >= 2 * static_cast<size_t>(points); }
    void Restart() {
        line = std::make_unique<game::Line>(engine::Shader::Find("Shaders/BlackLine"), engine::Color::black(),
                                            0.2f, game::LineMeshType::XY, owner.transform());
        samples = 0;
        last = Sample();
        line->AddSinglePoint(last);
        for (int i = 1; i < points; ++i) Add();
        for (int i = 0; i < 3; ++i) Frame();  // its screen triangles made and kept
    }
    // A scribble that stays within the view however long it gets.
    Vector3 Sample() {
        const float t = static_cast<float>(samples++) * 0.01f;
        return {std::sin(t) * 12.0f + std::sin(t * 7.3f), std::cos(t * 1.3f) * 7.0f, 0};
    }
    void Add() {
        const Vector3 next = Sample();
        line->AddSegment(last, next);
        last = next;
    }
    void Frame() {
        engine::Graphics& g = world.system<engine::Graphics>();
        Add();
        g.BeginFrame();
        g.DrawMesh(line->mesh, owner.transform().localToWorldMatrix(), line->material);
        g.PrepareCamera(*camera, 1280, 720, true);
        benchmark::DoNotOptimize(g.preparedBatches().data());
        g.EndFrame();  // draw requests last a frame
    }
};

void BM_StrokeBeingDrawnFrame(benchmark::State& state) {
    DrawingFrame frame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frame.Frame();
        if (frame.Doubled()) {
            state.PauseTiming();
            frame.Restart();
            state.ResumeTiming();
        }
    }
    state.SetLabel("goal: < 20 us a frame at every length");
}
BENCHMARK(BM_StrokeBeingDrawnFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The frame of a sample added to a 100,000-point stroke over that of one added to a 100-point one,
// the two stepped in turn.
void BM_StrokeBeingDrawnRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    DrawingFrame shortStroke(100), longStroke(100000);
    double shortSeconds = 0, longSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        shortStroke.Frame();
        auto t1 = Clock::now();
        longStroke.Frame();
        auto t2 = Clock::now();
        shortSeconds += std::chrono::duration<double>(t1 - t0).count();
        longSeconds += std::chrono::duration<double>(t2 - t1).count();
        if (shortStroke.Doubled()) shortStroke.Restart();
        if (longStroke.Doubled()) longStroke.Restart();
    }
    state.counters["ratio"] = longSeconds / shortSeconds;
    state.counters["ratio_goal"] = 1.3;
    state.counters["long_us"] = 1e6 * longSeconds / static_cast<double>(state.iterations());
    state.counters["short_us"] = 1e6 * shortSeconds / static_cast<double>(state.iterations());
    state.SetLabel("goal: ratio (frame at 100,000 points / at 100) <= 1.3, each under 20 us");
}
BENCHMARK(BM_StrokeBeingDrawnRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
