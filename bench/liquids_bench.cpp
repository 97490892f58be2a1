// What the liquids cost: a mask refresh (the mask camera paints a 512 x 512 mask and 50 patches read
// their windows of it back, one frame) and 10,000 look-ups spread over those patches.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/time.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawn_items/liquids/combo_patch.hpp"

namespace {

using engine::Vector3;

constexpr int kColumns = 10, kRows = 5;
constexpr float kSide = 50;  // the mask covers 50 by 50 units around the origin
constexpr float kPatchW = kSide / kColumns, kPatchH = kSide / kRows;

// Paints one shape of the mask layer lying on the ground.
void Shape(engine::World& world, Vector3 at, float w, float h, engine::Color c) {
    auto& o = world.CreateObject("Mask Shape");
    o.layer = game::LayerConstants::LiquidMask;
    o.transform().SetPosition(at);
    o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    o.transform().SetLocalScale({w, h, 1});
    o.AddWith<engine::MeshFilter>(
        [](engine::MeshFilter& f) { f.SetMesh(engine::Mesh::Primitive(engine::PrimitiveType::Quad)); });
    o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
        r.SetSharedMaterial(engine::Material::Create("Engine/UnlitColor", c));
    });
}

struct LiquidsLevel {
    engine::World world{std::make_unique<engine::ManualClock>()};
    std::shared_ptr<engine::RenderTexture> mask = std::make_shared<engine::RenderTexture>(512, 512);
    std::vector<game::ComboPatch*> patches;

    LiquidsLevel() {
        auto& cam = world.CreateObject("Mask Camera");
        cam.transform().SetPosition({0, 20, 0});
        cam.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
        cam.AddWith<engine::Camera>([&](engine::Camera& c) {
            c.orthographic = true;
            c.orthographicSize = kSide / 2;
            c.cullingMask = 1 << game::LayerConstants::LiquidMask;
            c.backgroundColor = engine::Color(0, 0, 0, 1);
            c.targetTexture = mask;
        });
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                const Vector3 at{-kSide / 2 + kPatchW * (col + 0.5f), 0, -kSide / 2 + kPatchH * (row + 0.5f)};
                const bool ink = (row + col) % 2 == 0;
                Shape(world, at, kPatchW * 0.6f, kPatchH * 0.5f,
                      ink ? engine::Color(0, 0.9f, 0, 1) : engine::Color(0, 0, 0.9f, 1));
                auto& o = world.CreateObject("Patch");
                o.transform().SetPosition(at);
                o.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
                o.transform().SetLocalScale({kPatchW, kPatchH, 1});
                o.AddWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
                    auto material = engine::Material::Create("Engine/Textured");
                    material->SetTexture("_Mask", mask);
                    material->SetTextureScale("_Mask", {1.0f / kColumns, 1.0f / kRows});
                    material->SetTextureOffset(
                        "_Mask", {static_cast<float>(col) / kColumns, static_cast<float>(row) / kRows});
                    r.SetSharedMaterial(material);
                });
                patches.push_back(&o.Add<game::ComboPatch>());
            }
        }
        Frames(60);
    }
    void Frames(int n) {
        auto& clock = static_cast<engine::ManualClock&>(world.clock());
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 50);  // a physics step every frame, where the re-reads run
            world.Step();
        }
    }
};

// One frame in which the mask is painted again and every patch reads its window back.
void BM_LiquidMaskRefresh512With50Patches(benchmark::State& state) {
    LiquidsLevel level;
    for (auto _ : state) {
        for (auto* patch : level.patches) patch->RequestCacheUpdate(0, true);
        level.Frames(1);
    }
}
BENCHMARK(BM_LiquidMaskRefresh512With50Patches)->Unit(benchmark::kMillisecond);

// 10,000 look-ups of water and ink, as a path finder sweeping the level asks them: a grid of 20 by
// 10 points over each patch, each asked of its patch.
void BM_Liquid10000Lookups(benchmark::State& state) {
    LiquidsLevel level;
    std::vector<std::pair<game::ComboPatch*, Vector3>> asks;
    for (auto* patch : level.patches) {
        const Vector3 centre = patch->transform().position();
        for (int j = 0; j < 10; ++j) {
            for (int i = 0; i < 20; ++i) {
                asks.emplace_back(patch, centre + Vector3(kPatchW * ((i + 0.5f) / 20 - 0.5f), 0,
                                                          kPatchH * ((j + 0.5f) / 10 - 0.5f)));
            }
        }
    }
    for (auto _ : state) {
        int found = 0;
        for (size_t i = 0; i < asks.size(); ++i) {
            auto& [patch, point] = asks[i];
            found += i % 2 ? patch->IsWater(point, 0.3f) : patch->IsInk(point, 0.5f);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Liquid10000Lookups)->Unit(benchmark::kMicrosecond);

}  // namespace
