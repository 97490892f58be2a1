// The rasterisers on what a player sees: frames of "Level 1" as the first level's road demo
// (tests/app/demos/first_level_road.demo) draws them at 1280x720, their back-end calls recorded once
// and then replayed into our software rasteriser and into SDL's software renderer, in turn, in the
// same run. Goal: ours at least twice as fast (ratio ours / SDL at most 0.5). A full-screen textured
// quad, the other case a frame is made of: ours at least as fast (ratio at most 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "content/content.hpp"
#include "engine/input/demo.hpp"
#include "engine/object/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/core/saving/save_game_manager.hpp"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// One back-end call as the frame made it, with its own copies of what it drew from.
struct Call {
    enum class Kind { Clear, ClearDepth, Draw } kind = Kind::Draw;
    Color32 color{};
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    std::vector<float> depths;
    const Texture* texture = nullptr;
    BlendMode blend = BlendMode::Opaque;
};
using Frame = std::vector<Call>;

// Stands in for a window while a frame is recorded: notes every call, draws nothing.
class RecordingTarget final : public RasterTarget {
public:
    std::vector<Frame>* frames = nullptr;
    std::map<std::pair<uint64_t, uint64_t>, std::shared_ptr<Texture2D>>* textures = nullptr;

    int width() const override { return kWidth; }
    int height() const override { return kHeight; }
    bool software() const override { return true; }
    void Clear(const Color32& c) override {
        Frame& f = frames->back();
        f.push_back({});
        f.back().kind = Call::Kind::Clear;
        f.back().color = c;
    }
    void ClearDepth() override {
        frames->back().push_back({});
        frames->back().back().kind = Call::Kind::ClearDepth;
    }
    void Draw(const ScreenVertex* v, int vertexCount, const int* indices, int indexCount,
              const Texture* texture, BlendMode blend, const float* depth) override {
        Call c;
        c.vertices.assign(v, v + vertexCount);
        c.indices.assign(indices, indices + indexCount);
        if (depth) c.depths.assign(depth, depth + vertexCount);
        c.texture = texture ? Copy(*texture) : nullptr;
        c.blend = blend;
        frames->back().push_back(std::move(c));
    }
    void ReadPixels(std::vector<Color32>& out) override { out.assign(size_t{kWidth} * kHeight, Color32{}); }
    Color32 PixelAt(int, int) const override { return {}; }
    uint64_t version() const override { return 0; }
    void EndFrame() override {}
    void Resize(int, int) override {}

private:
    const Texture* Copy(const Texture& t) {
        auto& copy = (*textures)[{t.id(), t.version()}];
        if (!copy) {
            copy = std::make_shared<Texture2D>(t.width(), t.height());
            const Color32* px = t.pixelData();
            copy->SetPixels32(std::vector<Color32>(px, px + size_t(t.width()) * t.height()));
            copy->wrapMode = t.wrapMode;
            copy->filterMode = t.filterMode;
        }
        return copy.get();
    }
};

struct Recording {
    std::vector<Frame> frames;
    std::map<std::pair<uint64_t, uint64_t>, std::shared_ptr<Texture2D>> textures;
};

// Plays the road demo headless on a fresh data folder, recording every 60th frame of "Level 1".
const Recording& LevelFrames() {
    static const Recording recording = [] {
        Recording r;
        Log::SetConsoleLevel(LogLevel::Error);
        std::string error;
        auto demo = Demo::Load(OLVEX_SOURCE_DIR "/tests/app/demos/first_level_road.demo", error);
        if (!demo) {
            Log::Error("raster_bench: " + error);
            return r;
        }
        auto owned = std::make_unique<ManualClock>();
        ManualClock* clock = owned.get();
        World world(std::move(owned));
        world.system<Platform>().UseTemporaryDataFolder();
        game::SaveGameManager::ResetForTests();
        content::RegisterAll(world);
        world.scenes().LoadScene(0);
        Graphics& graphics = world.system<Graphics>();
        graphics.SetScreenSize(kWidth, kHeight);
        DemoPlayer player(*demo);
        int levelFrames = 0;
        for (int i = 0; i < demo->frames; ++i) {
            player.Feed(i, world);
            const Scene* scene = world.scenes().GetActiveScene();
            const bool record = scene && scene->name() == "Level 1" && levelFrames++ % 60 == 59;
            if (record) {
                auto target = std::make_unique<RecordingTarget>();
                target->frames = &r.frames;
                target->textures = &r.textures;
                r.frames.emplace_back();
                graphics.AttachWindow(std::move(target));
            }
            clock->Advance(1.0 / 60.0);
            world.Step();
            if (record) graphics.AttachWindow(nullptr);
        }
        game::SaveGameManager::ResetForTests();
        return r;
    }();
    return recording;
}

void Replay(RasterTarget& target, const Frame& frame) {
    for (const Call& c : frame) {
        switch (c.kind) {
            case Call::Kind::Clear:
                target.Clear(c.color);
                break;
            case Call::Kind::ClearDepth:
                target.ClearDepth();
                break;
            case Call::Kind::Draw:
                target.Draw(c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                            static_cast<int>(c.indices.size()), c.texture, c.blend,
                            c.depths.empty() ? nullptr : c.depths.data());
                break;
        }
    }
    target.EndFrame();
}

// The thread's own processor time: on a shared machine, time spent waiting for a core is no one's.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Draws every recorded frame into `target` and waits for it to finish (SDL's renderer may batch).
double ReplayAll(RasterTarget& target, const std::vector<Frame>& frames) {
    const double t0 = ThreadSeconds();
    for (const Frame& f : frames) Replay(target, f);
    benchmark::DoNotOptimize(target.PixelAt(0, 0));
    return ThreadSeconds() - t0;
}

// Ours and SDL's timed in turn on the same frames; the figure is a frame of ours.
void RatioOverSdl(benchmark::State& state, const std::vector<Frame>& frames, double goal) {
    if (frames.empty()) {
        state.SkipWithError("no frames recorded");
        return;
    }
    auto ours = RasterTarget::CreateSoftware(kWidth, kHeight);
    auto sdl = RasterTarget::CreateSdlSoftware(kWidth, kHeight);
    std::vector<double> oursSeconds, sdlSeconds;
    ReplayAll(*ours, frames);  // the textures are uploaded once, as a running game's stay
    ReplayAll(*sdl, frames);
    for (auto _ : state) {
        oursSeconds.push_back(ReplayAll(*ours, frames));
        sdlSeconds.push_back(ReplayAll(*sdl, frames));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double n = static_cast<double>(frames.size());
    state.counters["ours_ms"] = median(oursSeconds) / n * 1e3;
    state.counters["sdl_ms"] = median(sdlSeconds) / n * 1e3;
    state.counters["ratio"] = median(oursSeconds) / median(sdlSeconds);
    state.counters["ratio_goal"] = goal;
    state.counters["frames"] = n;
    state.SetLabel("goal: ratio (ours / SDL software) <= " + std::to_string(goal).substr(0, 4));
}

void BM_LevelFramesOverSdl(benchmark::State& state) { RatioOverSdl(state, LevelFrames().frames, 0.5); }
BENCHMARK(BM_LevelFramesOverSdl)->Unit(benchmark::kMillisecond)->Iterations(5);

// A full-screen quad of a 512x512 picture, stretched, with alpha blending.
void BM_TexturedQuadOverSdl(benchmark::State& state) {
    static const auto texture = [] {
        auto t = std::make_shared<Texture2D>(512, 512);
        std::vector<Color32> px(512 * 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                px[size_t(y) * 512 + x] = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(128 + (x & 127))};
        t->SetPixels32(px);
        return t;
    }();
    Frame frame;
    frame.push_back({});
    frame.back().kind = Call::Kind::Clear;
    frame.back().color = {255, 255, 255, 255};
    Call quad;
    const float W = kWidth, H = kHeight;
    const Color32 white{255, 255, 255, 255};
    quad.vertices = {
        {{0, 0}, white, {0, 0}}, {{W, 0}, white, {1, 0}}, {{0, H}, white, {0, 1}}, {{W, H}, white, {1, 1}}};
    quad.indices = {0, 1, 2, 2, 1, 3};
    quad.texture = texture.get();
    quad.blend = BlendMode::Alpha;
    frame.push_back(std::move(quad));
    RatioOverSdl(state, {frame}, 1.0);
}
BENCHMARK(BM_TexturedQuadOverSdl)->Unit(benchmark::kMillisecond)->Iterations(25);

}  // namespace
