// Frame cost of the interface: 500 widgets (sprites and labels in ten panels, fifty of them buttons)
// that slide and fade with tweens, while a finger drags across them so hit testing, hover and drag
// run every frame, and the draw list is collected. The frame a player runs adds 200 rigged figures
// whose animators run 4 layers with events, in the same world. Goal: under 150 us that frame. The same
// screen at 50, 500 and 5,000 widgets shows the cost of a widget, which should not grow with their
// number (goal: at 5,000 within 1.3 times what it is at 50).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_hit_box.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_panel.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_system.hpp"
#include "figures.hpp"

// Every allocation of the program is counted, so a frame can show it allocates nothing once steady.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// None of the three is inlined: the compiler would otherwise see free() meet a pointer from new.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

struct Screen {
    ManualClock* clock;
    std::unique_ptr<World> world;
    Input* input;
    UISystem* ui;

    explicit Screen(int figures = 0, int widgets = 500) {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        world = std::make_unique<World>(std::move(c));
        input = &world->system<Input>();
        // The renderer is there as in the program, headless or not: the interface submits to it.
        world->system<Graphics>().SetScreenSize(1280, 720);
        ui = &UISystem::Of(*world);
        auto& root = world->CreateObject("UI Root");
        root.Add<UIRoot>();
        int made = 0;
        for (int p = 0; p < widgets / 50; ++p) {
            auto& panel = world->CreateObject("Panel " + std::to_string(p));
            panel.transform().SetParent(&root.transform(), false);
            panel.AddWith<UIPanel>([p](UIPanel& pn) { pn.depth = p; });
            for (int i = 0; i < 50; ++i, ++made) {
                auto& o = world->CreateObject("Widget " + std::to_string(made));
                o.transform().SetParent(&panel.transform(), false);
                int column = i % 10, row = i / 10;
                Vector3 at(static_cast<float>(column * 120 - 540), static_cast<float>(row * 120 - 240), 0);
                o.transform().SetLocalPosition(at);
                if (i % 5 == 4) {
                    o.AddWith<UILabel>([](UILabel& l) {
                        l.text = "Label [ff0000]text[-]";
                        l.width = 110;
                        l.height = 30;
                        l.depth = 2;
                    });
                } else {
                    o.AddWith<UISprite>([i](UISprite& s) {
                        s.spriteName = "icon";
                        s.width = 100;
                        s.height = 100;
                        s.depth = i % 3;
                    });
                }
                if (i == 0) {
                    o.Add<UIHitBox>();
                    o.AddWith<UIButton>([](UIButton& b) { b.duration = 0.1f; });
                }
                o.AddWith<TweenPosition>([at](TweenPosition& t) {
                    t.from = at;
                    t.to = at + Vector3(0, 40, 0);
                    t.duration = 0.7f;
                    t.style = TweenStyle::PingPong;
                });
                if (i % 2 == 0) {
                    o.AddWith<TweenAlpha>([](TweenAlpha& t) {
                        t.from = 0.3f;
                        t.to = 1.0f;
                        t.duration = 0.9f;
                        t.style = TweenStyle::PingPong;
                    });
                }
            }
        }
        auto controller = bench::FigureController();
        for (int i = 0; i < figures; ++i) bench::BuildFigure(*world, i, controller);
        Frame();
        input->InjectTouchBegan(0, {100, 100});
        Frame();
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        world->Step();
    }
};

void DragFrames(benchmark::State& state, Screen& s) {
    float x = 100;
    for (int i = 0; i < 100; ++i) {  // a full sweep first: every buffer has grown to its size
        x = x > 1200 ? 100 : x + 7;
        s.input->InjectTouchMoved(0, {x, 300});
        s.Frame();
    }
    long before = allocations.load();
    for (auto _ : state) {
        x = x > 1200 ? 100 : x + 7;
        s.input->InjectTouchMoved(0, {x, 300});
        s.Frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(s.ui->drawList().size());
    state.counters["widgets"] = static_cast<double>(s.ui->widgets().size());
    state.counters["drawn"] = static_cast<double>(s.ui->drawList().size());
}

void BM_InterfaceFrame500Widgets(benchmark::State& state) {
    Screen s;
    DragFrames(state, s);
}
BENCHMARK(BM_InterfaceFrame500Widgets)->Unit(benchmark::kMicrosecond);

void BM_InterfaceAndAnimationFrame(benchmark::State& state) {
    Screen s(200);
    DragFrames(state, s);
    state.SetLabel("goal: < 150 us a frame");
}
BENCHMARK(BM_InterfaceAndAnimationFrame)->Unit(benchmark::kMicrosecond);

// A frame's cost per widget at a number of widgets.
void BM_InterfaceFramePerWidget(benchmark::State& state) {
    Screen s(0, static_cast<int>(state.range(0)));
    DragFrames(state, s);
    state.counters["per_widget"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InterfaceFramePerWidget)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Flatness: a widget's share of a frame at 5,000 widgets over that at 50, the two screens stepped in
// turn (a hundred frames of the small one for each of the large one, so both sides step as many
// widgets).
void BM_InterfaceWidgetCostRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Screen small(0, 50), large(0, 5000);
    float x = 100;
    auto frame = [&x](Screen& s) {
        x = x > 1200 ? 100 : x + 7;
        s.input->InjectTouchMoved(0, {x, 300});
        s.Frame();
    };
    for (int i = 0; i < 100; ++i) {  // every buffer grown to its size first
        frame(small);
        frame(large);
    }
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i) frame(small);
        auto t1 = Clock::now();
        frame(large);
        auto t2 = Clock::now();
        smallSeconds += std::chrono::duration<double>(t1 - t0).count();
        largeSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = largeSeconds / smallSeconds;
    state.counters["ratio_goal"] = 1.3;
    state.SetLabel("goal: ratio (per widget at 5,000 / at 50) <= 1.3");
}
BENCHMARK(BM_InterfaceWidgetCostRatio)->Unit(benchmark::kMillisecond);

void BM_InterfaceHitTest(benchmark::State& state) {
    Screen s;
    float x = 100;
    for (auto _ : state) {
        x = x > 1200 ? 100 : x + 7;
        benchmark::DoNotOptimize(s.ui->Raycast({x, 300}));
    }
}
BENCHMARK(BM_InterfaceHitTest)->Unit(benchmark::kMicrosecond);

void BM_InterfaceDrawList(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.ui->CollectDraws();
        benchmark::DoNotOptimize(s.ui->drawList().data());
    }
}
BENCHMARK(BM_InterfaceDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
