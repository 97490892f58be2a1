// What a drawn figure costs: finding the head, eyes, feet and hands of a fitted figure (done once
// when it is completed), and a frame of a completed figure whose attachments follow its rig.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/templates/distortion_rig.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/figure_finder.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawing/kinds/stickman_drawing.hpp"

namespace {

using engine::Vector3;

// Draws a plain stickman as six strokes, in the order head, body, two arms, two legs. The parts
// meet: the head circle has radius 0.45 around y 1.45, so its lowest point is y 1, where the body
// begins, and the legs start at y -0.8, where the body ends.
std::vector<std::vector<Vector3>> FigureStrokes() {
    std::vector<std::vector<Vector3>> strokes;
    std::vector<Vector3> head;
    // Forty steps need 41 points: the last one comes back round to the first and closes the
    // circle.
    for (int i = 0; i <= 40; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 40.0f;
        head.push_back({0.45f * std::cos(a), 1.45f + 0.45f * std::sin(a), 0});
    }
    strokes.push_back(head);
    // Both ends are included, so 20 steps give 21 points.
    auto segment = [](Vector3 a, Vector3 b) {
        std::vector<Vector3> pts;
        for (int i = 0; i <= 20; ++i) pts.push_back(a + (b - a) * (static_cast<float>(i) / 20.0f));
        return pts;
    };
    strokes.push_back(segment({0, 1, 0}, {0, -0.8f, 0}));
    strokes.push_back(segment({0, 0.5f, 0}, {-0.9f, 0.2f, 0}));
    strokes.push_back(segment({0, 0.5f, 0}, {0.9f, 0.2f, 0}));
    strokes.push_back(segment({0, -0.8f, 0}, {-0.6f, -1.9f, 0}));
    strokes.push_back(segment({0, -0.8f, 0}, {0.6f, -1.9f, 0}));
    return strokes;
}

void BM_FindFigureFeatures(benchmark::State& state) {
    engine::World world{std::make_unique<engine::ManualClock>()};
    engine::SceneObject& owner = world.CreateObject("figure");
    std::vector<std::shared_ptr<game::Line>> lines;
    for (const auto& pts : FigureStrokes()) {
        auto line = std::make_shared<game::Line>(nullptr, engine::Color::black(), 0.1f,
                                                 game::LineMeshType::XY, owner.transform());
        line->LoadVector3List(pts);
        line->Complete();
        lines.push_back(line);
    }
    // A new finder each time keeps one iteration's findings out of the next; the lines are built
    // once, outside the timing.
    for (auto _ : state) {
        game::FigureFinder finder;
        // The strokes reach 0.9 to either side and 1.9 up and down, so these limits enclose them
        // with 0.1 to spare.
        finder.box = {-1, 1, -2, 2, 2, 4, {0, 0, 0}};
        finder.lines = &lines;
        finder.FindHead();
        finder.FindEyes();
        finder.FindFeet();
        finder.FindHands();
        benchmark::DoNotOptimize(finder.rightHand);
    }
}
BENCHMARK(BM_FindFigureFeatures);

// One frame of a world holding completed figures that follow their animated rigs.
void BM_FiguresFrame(benchmark::State& state) {
    auto clock = std::make_unique<engine::ManualClock>();
    // Taken before the move below empties the pointer. The clock object itself stays where it is,
    // so the reference holds while the world owns it.
    engine::ManualClock& manual = *clock;
    engine::World world{std::move(clock)};
    content::RegisterDistortionRig(world);
    game::DrawingData data;
    data.lines.emplace();
    for (const auto& pts : FigureStrokes()) {
        game::LineData ld;
        ld.color = game::Vector4Data(0, 0, 0, 1);
        ld.thickness = 0.1f;
        ld.points.emplace();
        for (const Vector3& p : pts) ld.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        data.lines->push_back(ld);
    }
    for (int i = 0; i < state.range(0); ++i) {
        auto& figure = world.CreateObject("figure").Add<game::StickmanDrawing>();
        figure.LoadDrawing(data, false);
    }
    for (auto _ : state) {
        manual.Advance(1.0f / 60.0f);
        world.Step();
    }
}
// Two sizes separate a frame's fixed cost from the cost per figure: the difference of the two
// times, divided by 9, is roughly one figure.
BENCHMARK(BM_FiguresFrame)->Arg(1)->Arg(10);

}  // namespace
