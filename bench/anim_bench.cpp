// Frame cost of animation: 200 rigged figures whose animators run 4 layers with clip events, and 500
// interface widgets with position and colour tweens. Goal, together with the widgets' own logic:
// well under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/anim/tween_color.hpp"
#include "engine/anim/tween_position.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

// Counts footsteps from the walk clip's events.
class Footsteps : public Component {
public:
    int steps = 0;
    void Step(int) { ++steps; }
    static void RegisterEntryPoints(EntryPoints<Footsteps> e) { e.add("Step", &Footsteps::Step); }
};

// Something with a colour, as a widget would be.
class Tint : public Component, public IColorTarget {
public:
    Color value = Color::white();
    Color color() const override { return value; }
    void SetColor(const Color& c) override { value = c; }
};

std::shared_ptr<AnimationClip> Swing(const std::string& name, const std::string& a, const std::string& b,
                                     float amount) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetVectorKeys(a, ClipProperty::LocalRotation,
                        {{0.0f, Vector3(0.0f)}, {0.5f, Vector3(0, 0, amount)}, {1.0f, Vector3(0.0f)}});
    clip->SetVectorKeys(b, ClipProperty::LocalPosition,
                        {{0.0f, Vector3(0.0f)}, {0.5f, Vector3(0, amount / 100, 0)}, {1.0f, Vector3(0.0f)}});
    return clip;
}

std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>("BenchFigure");
    c->AddFloat("Speed").AddBool("Busy");
    const char* layers[] = {"Base", "Arms", "Head", "Face"};
    const char* parts[][2] = {{"Body", "Body/Hips"},
                              {"Body/ArmL", "Body/ArmR"},
                              {"Body/Head", "Body/Head/Hat"},
                              {"Body/Head/Eyes", "Body/Head/Mouth"}};
    for (int l = 0; l < 4; ++l) {
        auto& layer = c->AddLayer(layers[l], l == 0 ? 1.0f : 0.6f);
        auto idle = Swing(std::string(layers[l]) + "Idle", parts[l][0], parts[l][1], 10);
        auto walk = Swing(std::string(layers[l]) + "Walk", parts[l][0], parts[l][1], 30);
        if (l == 0) {
            walk->AddEvent({0.25f, "Step", 0});
            walk->AddEvent({0.75f, "Step", 1});
        }
        auto& a = layer.AddState("Idle", idle);
        a.transitions.push_back({"Walk", {{AnimatorConditionMode::Greater, "Speed", 0.5f}}, false, 1, 0.2f});
        auto& b = layer.AddState("Walk", walk);
        b.transitions.push_back({"Idle", {{AnimatorConditionMode::Less, "Speed", 0.5f}}, false, 1, 0.2f});
    }
    return c;
}

void BuildFigure(World& world, int index, const std::shared_ptr<const AnimatorController>& controller) {
    auto& root = world.CreateObject("Figure" + std::to_string(index));
    auto child = [&](SceneObject& parent, const char* name) -> SceneObject& {
        auto& o = world.CreateObject(name);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    };
    auto& body = child(root, "Body");
    child(body, "Hips");
    child(body, "ArmL");
    child(body, "ArmR");
    auto& head = child(body, "Head");
    child(head, "Hat");
    child(head, "Eyes");
    child(head, "Mouth");
    root.Add<Footsteps>();
    auto& animator = root.Add<Animator>(controller);
    animator.SetFloat("Speed", index % 2 ? 1.0f : 0.0f);
}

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

void BM_AnimatorsAndTweensTogether(benchmark::State& state) {
    World world(std::make_unique<ManualClock>());
    auto controller = FigureController();
    for (int i = 0; i < 200; ++i) BuildFigure(world, i, controller);
    for (int i = 0; i < 500; ++i) BuildWidget(world, i);
    RunFrames(state, world);
}
BENCHMARK(BM_AnimatorsAndTweensTogether)->Unit(benchmark::kMicrosecond);

}  // namespace
