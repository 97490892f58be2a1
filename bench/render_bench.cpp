// A 1280x720 frame of 2,000 stroke-like meshes (40 triangles each) in 50 materials: preparing it
// (culling, transforming, projecting, sorting, batching; once with the draws submitted again as each
// frame of the program does) and rasterising it in software, beside SDL's
// own software renderer drawing the same prepared triangles in one call. The same frame of solid
// geometry is sorted far to near triangle by triangle and drawn with depths. Last, the sketchbook's
// preview: a camera drawing nine drawings of strokes into an 864x480 render texture, in frames where
// nothing in its view changed (goal: under 100 us) and in frames where one stroke moves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/raster_target.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace {

using namespace engine;

std::shared_ptr<Mesh> StrokeMesh(Random& random) {
    // 20 quads along a wavy path: 42 vertices, 40 triangles.
    auto m = std::make_shared<Mesh>("Stroke");
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    float length = random.Range(1.5f, 5.0f), width = random.Range(0.15f, 0.5f),
          phase = random.Range(0.0f, 6.0f);
    for (int i = 0; i <= 20; ++i) {
        float x = length * static_cast<float>(i) / 20.0f - length / 2;
        float y = std::sin(x * 1.7f + phase) * 0.3f;
        v.push_back({x, y + width / 2, 0});
        v.push_back({x, y - width / 2, 0});
        if (i > 0) {
            auto b = static_cast<uint32_t>(2 * (i - 1));
            t.insert(t.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
        }
    }
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    m->RecalculateBounds();
    return m;
}

struct Scene {
    World world{std::make_unique<ManualClock>()};
    Camera* camera = nullptr;
    struct Draw {
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 matrix;
        std::shared_ptr<Material> material;
    };
    std::vector<Draw> draws;

    // `solid`: opaque materials of the geometry queue, seen from both sides, instead of strokes;
    // `tilted`: the meshes lean out of the screen's plane, so their depths overlap.
    explicit Scene(bool solid = false, bool tilted = false) {
        SceneObject& c = world.CreateObject("Camera");
        c.transform().SetPosition({0, 0, -30});
        camera = &c.Add<Camera>();
        world.system<Graphics>().SetScreenSize(1280, 720);
        Random random(11);
        std::vector<std::shared_ptr<Material>> materials;
        materials.reserve(50);
        auto twoSided = std::make_shared<Shader>(*Shader::Find("Engine/UnlitColor"));
        twoSided->cull = CullMode::Off;
        for (int i = 0; i < 50; ++i) {
            const Color color(random.value(), random.value(), random.value(), 1.0f);
            if (solid) {
                materials.push_back(std::make_shared<Material>(twoSided));
                materials.back()->SetColor(color);
            } else {
                materials.push_back(Material::Create("Shaders/BlackLine", color));
            }
        }
        for (int i = 0; i < 2000; ++i) {
            Matrix4x4 m = glm::translate(
                Matrix4x4(1.0f),
                Vector3(random.Range(-30.0f, 30.0f), random.Range(-17.0f, 17.0f), random.Range(0.0f, 20.0f)));
            const float lean = tilted ? random.Range(-60.0f, 60.0f) : 0.0f;
            m = m * glm::mat4_cast(Quat::Euler(lean, lean, random.Range(0.0f, 360.0f)));
            draws.push_back({StrokeMesh(random), m, materials[static_cast<size_t>(i) % materials.size()]});
        }
        Submit();
    }
    // What the strokes do each frame: draw requests last one frame, so they come again every frame.
    void Submit() {
        Graphics& g = world.system<Graphics>();
        for (const Draw& d : draws) g.DrawMesh(d.mesh, d.matrix, d.material);
    }
    Graphics& graphics() { return world.system<Graphics>(); }
};

void Prepare(benchmark::State& state, Scene& s) {
    for (auto _ : state) {
        s.graphics().BeginFrame();
        s.graphics().PrepareCamera(*s.camera, 1280, 720, true);
        benchmark::DoNotOptimize(s.graphics().preparedBatches().data());
    }
    state.counters["batches"] = s.graphics().preparedBatchCount();
    state.counters["drawn"] = static_cast<double>(s.graphics().drawList().size());
}

void BM_PrepareFrame(benchmark::State& state) {
    Scene s;
    Prepare(state, s);
}
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond);

// The frame as the program runs it: the draws submitted again, prepared, and let go at its end.
// Goal: under 1 ms.
void BM_PrepareFrameResubmitted(benchmark::State& state) {
    Scene s;
    s.graphics().EndFrame();
    for (auto _ : state) {
        s.Submit();
        s.graphics().BeginFrame();
        s.graphics().PrepareCamera(*s.camera, 1280, 720, true);
        benchmark::DoNotOptimize(s.graphics().preparedBatches().data());
        s.graphics().EndFrame();
    }
    state.counters["batches"] = s.graphics().preparedBatchCount();
    state.SetLabel("goal: < 1000 us");
}
BENCHMARK(BM_PrepareFrameResubmitted)->Unit(benchmark::kMicrosecond);

// The solid frame, depth sorting on: flat meshes each alone in their depths go over whole, with a
// depth per vertex.
void BM_PrepareFrameDepthSorted(benchmark::State& state) {
    Scene s(true);
    Prepare(state, s);
}
BENCHMARK(BM_PrepareFrameDepthSorted)->Unit(benchmark::kMicrosecond);

// The worst case: leaning meshes whose depths overlap, so all 80,000 triangles are sorted together.
void BM_PrepareFrameDepthSortedOverlapping(benchmark::State& state) {
    Scene s(true, true);
    Prepare(state, s);
}
BENCHMARK(BM_PrepareFrameDepthSortedOverlapping)->Unit(benchmark::kMicrosecond);

// A headless frame with no picture wanted: culling, sorting and the draw list, no triangles.
void BM_DrawListOnly(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.graphics().BeginFrame();
        s.graphics().PrepareCamera(*s.camera, 1280, 720, false);
        benchmark::DoNotOptimize(s.graphics().drawList().data());
    }
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);

void Rasterize(benchmark::State& state, bool solid) {
    Scene s(solid);
    s.graphics().PrepareCamera(*s.camera, 1280, 720, true);
    auto target = RasterTarget::CreateSoftware(1280, 720);
    for (auto _ : state) {
        target->Clear({240, 235, 220, 255});
        s.graphics().DrawPrepared(*target);
        benchmark::DoNotOptimize(target->PixelAt(640, 360));
    }
    state.counters["batches"] = s.graphics().preparedBatchCount();
}

void BM_RasterizeOurs(benchmark::State& state) { Rasterize(state, false); }
BENCHMARK(BM_RasterizeOurs)->Unit(benchmark::kMillisecond);

void BM_RasterizeOursDepthTested(benchmark::State& state) { Rasterize(state, true); }
BENCHMARK(BM_RasterizeOursDepthTested)->Unit(benchmark::kMillisecond);

void BM_RasterizeSdlSoftwareOneCall(benchmark::State& state) {
    Scene s;
    s.graphics().PrepareCamera(*s.camera, 1280, 720, true);
    // Every prepared batch merged into one list, drawn in a single call.
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < s.graphics().preparedBatchCount(); ++i) {
        const auto& b = s.graphics().preparedBatches()[static_cast<size_t>(i)];
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), b.vertices.begin(), b.vertices.end());
        for (int idx : b.indices) indices.push_back(base + idx);
    }
    auto target = RasterTarget::CreateSdlSoftware(1280, 720);
    for (auto _ : state) {
        target->Clear({240, 235, 220, 255});
        target->Draw(vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()), nullptr, BlendMode::Alpha, nullptr);
        benchmark::DoNotOptimize(target->PixelAt(640, 360));
    }
    size_t triangles = indices.size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_RasterizeSdlSoftwareOneCall)->Unit(benchmark::kMillisecond);

// The preview stage: nine cells of 288x160 pixels, each a drawing of 30 strokes, seen by one camera
// into its render texture, as the sketchbook's shelf of saved drawings is.
struct Preview {
    ManualClock* clock;
    std::unique_ptr<World> world;
    std::vector<Transform*> strokes;

    Preview() {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        world = std::make_unique<World>(std::move(c));
        SceneObject& cam = world->CreateObject("PreviewCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddWith<Camera>([](Camera& camera) {
            camera.orthographic = true;
            camera.orthographicSize = 12;
            camera.backgroundColor = Color(1, 1, 1, 0);
            camera.targetTexture = std::make_shared<RenderTexture>(864, 480);
        });
        Random random(5);
        auto ink = Material::Create("Shaders/BlackLine", Color(0.1f, 0.1f, 0.12f, 1));
        for (int cell = 0; cell < 9; ++cell) {
            const Vector3 centre((static_cast<float>(cell % 3) - 1) * 14.4f,
                                 (1 - static_cast<float>(cell / 3)) * 8.0f, 0);
            for (int i = 0; i < 30; ++i) {
                SceneObject& o = world->CreateObject("Stroke");
                o.transform().SetPosition(centre +
                                          Vector3(random.Range(-5.0f, 5.0f), random.Range(-3.0f, 3.0f), 0));
                o.transform().SetRotation(Quat::Euler(0, 0, random.Range(0.0f, 360.0f)));
                o.Add<MeshFilter>().sharedMesh = StrokeMesh(random);
                o.Add<MeshRenderer>().SetSharedMaterial(ink);
                strokes.push_back(&o.transform());
            }
        }
        Frame();
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        world->Step();
    }
};

// Goal: under 100 us a frame while the view stays as it was.
void BM_PreviewUnchanged(benchmark::State& state) {
    Preview p;
    for (auto _ : state) p.Frame();
    state.SetLabel("goal: < 100 us a frame");
}
BENCHMARK(BM_PreviewUnchanged)->Unit(benchmark::kMicrosecond);

// One stroke moves each frame, so the picture is drawn again.
void BM_PreviewOneStrokeMoving(benchmark::State& state) {
    Preview p;
    float x = 0;
    for (auto _ : state) {
        x = x > 2 ? 0 : x + 0.05f;
        p.strokes[4]->SetPosition({x, 0, 0});
        p.Frame();
    }
}
BENCHMARK(BM_PreviewOneStrokeMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
