// Frame cost of animation: 200 rigged figures whose animators run 4 layers with clip events, and 500
// bare objects with position and colour tweens, each alone. The frame a player runs, the figures
// with the real interface, is timed in ui_bench.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/scene/world.hpp"
#include "figures.hpp"

namespace {

using namespace engine;
using bench::BuildFigure;
using bench::FigureController;

// Something with a colour, as a widget would be.
class Tint : public Component, public IColorTarget {
public:
    Color value = Color::white();
    Color color() const override { return value; }
    void SetColor(const Color& c) override { value = c; }
};

void BuildWidget(World& world, int index) {
    auto& o = world.CreateObject("Widget" + std::to_string(index));
    o.Add<Tint>();
    o.AddWith<TweenPosition>([&](TweenPosition& t) {
        t.from = Vector3(0.0f);
        t.to = Vector3(100, static_cast<float>(index), 0);
        t.duration = 0.5f + 0.001f * index;
        t.style = TweenStyle::PingPong;
    });
    o.AddWith<TweenColor>([](TweenColor& t) {
        t.from = Color::black();
        t.to = Color::white();
        t.style = TweenStyle::Loop;
    });
}

void RunFrames(benchmark::State& state, World& world) {
    auto& clock = static_cast<ManualClock&>(world.clock());
    for (int i = 0; i < 10; ++i) {  // warm up: starts, first bindings
        clock.Advance(1.0 / 60);
        world.Step();
    }
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        world.Step();
    }
}

void BM_Animators200With4LayersAndEvents(benchmark::State& state) {
    World world(std::make_unique<ManualClock>());
    auto controller = FigureController();
    for (int i = 0; i < 200; ++i) BuildFigure(world, i, controller);
    RunFrames(state, world);
}
BENCHMARK(BM_Animators200With4LayersAndEvents)->Unit(benchmark::kMicrosecond);

void BM_Widgets500WithTweens(benchmark::State& state) {
    World world(std::make_unique<ManualClock>());
    for (int i = 0; i < 500; ++i) BuildWidget(world, i);
    RunFrames(state, world);
}
BENCHMARK(BM_Widgets500WithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
