// Loading scenes from files: a generated scene of 5,000 objects with 3 components each (goal: under
// 50 ms, read from text and built), and the content's intro and "Level 1" from their files (goal:
// under 5 ms each).
#include <benchmark/benchmark.h>

#include <string>

#include "content/content.hpp"
#include "content/content_files.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/world.hpp"

namespace {

// The three component types here exist for the generated scene. The names passed to f.add are the
// keys GeneratedScene writes in its JSON, so a renamed field has to change in both places.
struct Spinner : engine::Component {
    float speed = 1;
    engine::Vector3 axis{0, 0, 1};
    static void DescribeFields(engine::Fields<Spinner> f) {
        f.add("speed", &Spinner::speed).add("axis", &Spinner::axis);
    }
};
struct Tinted : engine::Component {
    engine::Color tint = engine::Color::white();
    std::string label;
    static void DescribeFields(engine::Fields<Tinted> f) {
        f.add("tint", &Tinted::tint).add("label", &Tinted::label);
    }
};
// Its target is a reference to another object, which the generated text gives by object name, so
// loading also has to resolve names and not just read plain values.
struct Follower : engine::Component {
    engine::Ref<engine::SceneObject> target;
    int order = 0;
    static void DescribeFields(engine::Fields<Follower> f) {
        f.add("target", &Follower::target).add("order", &Follower::order);
    }
};

std::string GeneratedScene(int objects) {
    std::string text = "{\"scene\": \"Generated\", \"roots\": [\n";
    for (int i = 0; i < objects; ++i) {
        const std::string n = std::to_string(i);
        // The comma goes before each object but the first, so the list has no trailing one. For i
        // = 5 this writes object "O5" at [5.5, 1.0, 0.0] with target "O2" and order 5. As i / 2
        // rounds down, a target is an earlier object, except that "O0" targets itself.
        text += (i ? ",\n" : "") + std::string("{\"name\": \"O") + n + "\", \"position\": [" + n +
                ".5, 1.0, 0.0]," +
                "\"components\": [{\"type\": \"Spinner\", \"speed\": 2.5, \"axis\": [0, 1, 0]}," +
                "{\"type\": \"Tinted\", \"tint\": [0.2, 0.3, 0.4, 1.0], \"label\": \"item " + n + "\"}," +
                "{\"type\": \"Follower\", \"target\": \"O" + std::to_string(i / 2) + "\", \"order\": " + n +
                "}]}";
    }
    return text + "]}";
}

void Load(benchmark::State& state, engine::World& world, const std::string& text) {
    for (auto _ : state) {
        auto file = engine::SceneFile::Parse(text, "bench.json");
        // The builder captures file by value, because the local variable ends with the iteration.
        world.scenes().Register(file->name(), -1, [file](engine::Scene& s) { file->BuildScene(s); });
        world.scenes().LoadScene(file->name());
        // The switch to an empty scene happens with the timer stopped, so clearing away the loaded
        // objects is not counted as loading.
        state.PauseTiming();
        world.scenes().Register("Empty", -1, [](engine::Scene&) {});
        world.scenes().LoadScene("Empty");
        state.ResumeTiming();
    }
}

void BM_LoadGeneratedSceneFile(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    // The file names its components by type, so all three are registered before the first load.
    // This and the text's generation stay outside the timed loop.
    world.components().Add<Spinner>();
    world.components().Add<Tinted>();
    world.components().Add<Follower>();
    const std::string text = GeneratedScene(static_cast<int>(state.range(0)));
    Load(state, world, text);
    // Reported beside the measured time for comparison; nothing here fails when the goal is
    // missed.
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_LoadGeneratedSceneFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// A content level, read from its file and built (the file is read and parsed each time), without
// running it.
void BuildLevelFile(benchmark::State& state, const char* file) {
    engine::World world(std::make_unique<engine::ManualClock>());
    content::RegisterAll(world);
    const std::string path = content::ContentFolder() + "/levels/" + file;
    for (auto _ : state) {
        auto scene = engine::SceneFile::Load(path);
        engine::SceneObject& holder = world.CreateObject("Holder");
        // Switched off before the build, so the level's objects come into being under an inactive
        // parent.
        holder.SetActive(false);
        scene->BuildScene(*holder.scene(), &holder.transform());
        state.PauseTiming();
        // Removes the holder with the level beneath it, untimed; otherwise levels would pile up in
        // the world from one iteration to the next.
        world.DestroyImmediate(&holder);
        state.ResumeTiming();
    }
    state.counters["goal_ms"] = 5;
}

void BM_LoadIntroSceneFile(benchmark::State& state) { BuildLevelFile(state, "intro.json"); }
BENCHMARK(BM_LoadIntroSceneFile)->Unit(benchmark::kMillisecond);

void BM_LoadLevelOneSceneFile(benchmark::State& state) { BuildLevelFile(state, "level_1.json"); }
BENCHMARK(BM_LoadLevelOneSceneFile)->Unit(benchmark::kMillisecond);

// "Level 1" loaded by the scene manager as play loads it: read, built, and its creation hooks run
// (the ink props, blocks and ground build their meshes).
void BM_LoadLevelOneScene(benchmark::State& state) {
    engine::World world(std::make_unique<engine::ManualClock>());
    // Content is registered once, before timing, so an iteration measures the load of the level
    // alone.
    content::RegisterAll(world);
    for (auto _ : state) {
        world.scenes().LoadScene("Level 1");
        state.PauseTiming();
        world.scenes().Register("Empty", -1, [](engine::Scene&) {});
        world.scenes().LoadScene("Empty");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelOneScene)->Unit(benchmark::kMillisecond);

}  // namespace
