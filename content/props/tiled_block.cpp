#include "content/props/tiled_block.hpp"

#include <cstdint>
#include <memory>

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/fx/blocks/generate_tiled_uv.hpp"

namespace content {

namespace {

using engine::Color;

const Color kInk{0.16f, 0.15f, 0.2f, 1};
const Color kEarth{0.90f, 0.86f, 0.76f, 1};
const Color kStone{0.80f, 0.78f, 0.74f, 1};
const Color kWood{0.78f, 0.62f, 0.44f, 1};
const Color kHemp{0.86f, 0.74f, 0.52f, 1};

// A texture of `size` texels drawn by `texel`, with a little grain, repeated wherever it is shown.
template <class Texel>
std::shared_ptr<engine::Texture2D> Tile(int size, uint32_t seed, Texel texel) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    engine::Random random(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float grain = random.Range(-0.02f, 0.02f);
            Color c = texel(x, y);
            texture->SetPixel(x, y, {c.r + grain, c.g + grain, c.b + grain, 1});
        }
    texture->Apply();
    return texture;
}

Color Towards(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}

// Earth with a short pencil tuft and a pebble in each tile, as a fraction of the wash.
std::shared_ptr<engine::Texture2D> EarthTile(const Color& wash) {
    return Tile(32, 21, [&](int x, int y) {
        const bool tuft = (y == 6 && x >= 8 && x <= 12) || (x == 10 && y >= 6 && y <= 9) ||
                          (x == 9 && y == 8) || (x == 11 && y == 8);
        const int px = x - 24, py = y - 22;
        const bool pebble = px * px + 2 * py * py <= 6 && px * px + 2 * py * py >= 3;
        const Color c = tuft || pebble ? Towards(kEarth, kInk, 0.35f) : kEarth;
        return Color(c.r / wash.r, c.g / wash.g, c.b / wash.b, 1);
    });
}

// Stone courses: an inked joint along the bottom and one up the middle, shifted by half a stone
// on alternate courses of the repeat.
std::shared_ptr<engine::Texture2D> StoneTile() {
    return Tile(32, 22, [](int x, int y) {
        const bool bed = y < 2 || (y >= 16 && y < 18);
        const bool joint = (y < 16 && x >= 15 && x < 17) || (y >= 16 && x < 1) || (y >= 16 && x >= 31);
        return bed || joint ? Towards(kStone, kInk, 0.8f) : kStone;
    });
}

// Wood grain along the post.
std::shared_ptr<engine::Texture2D> WoodTile() {
    return Tile(16, 23, [](int x, int y) {
        return x % 5 == 0 || (x % 5 == 3 && y % 7 < 3) ? Towards(kWood, kInk, 0.5f) : kWood;
    });
}

// Twisted hemp: diagonal strands.
std::shared_ptr<engine::Texture2D> RopeTile() {
    return Tile(16, 24, [](int x, int y) { return (x + y) % 8 < 2 ? Towards(kHemp, kInk, 0.6f) : kHemp; });
}

// White fading from the bottom row to nothing at the top; the material's colour gives the tone
// and the density.
std::shared_ptr<engine::Texture2D> FogRamp() {
    constexpr int kRows = 32;
    auto texture = std::make_shared<engine::Texture2D>(1, kRows);
    for (int y = 0; y < kRows; ++y) {
        const float up = static_cast<float>(y) / (kRows - 1);
        texture->SetPixel(0, y, {1, 1, 1, (1 - up) * (1 - up)});
    }
    texture->Apply();
    return texture;
}

// The mesh filter and renderer beside `c`, made when the file left them out, with `type`'s mesh.
engine::MeshRenderer& MeshOf(engine::Component& c, engine::PrimitiveType type) {
    engine::SceneObject& o = c.sceneObject();
    engine::MeshFilter* filter = o.Get<engine::MeshFilter>();
    if (!filter) filter = &o.Add<engine::MeshFilter>();
    engine::MeshRenderer* renderer = o.Get<engine::MeshRenderer>();
    if (!renderer) renderer = &o.Add<engine::MeshRenderer>();
    filter->sharedMesh = engine::Mesh::Primitive(type);
    return *renderer;
}

std::shared_ptr<engine::Material> Textured(std::shared_ptr<engine::Texture2D> texture) {
    auto material = engine::Material::Create("Engine/Textured");
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace

void TiledBlock::OnCreate() {
    MeshOf(*this, engine::PrimitiveType::Cube)
        .SetSharedMaterial(Textured(pattern == BlockPattern::Wood ? WoodTile() : StoneTile()));
    if (auto* tiled = sceneObject().Get<game::GenerateTiledUV>()) tiled->reCalcCubeTexture();
}

void GroundTiles::OnCreate() {
    engine::MeshRenderer& renderer = MeshOf(*this, engine::PrimitiveType::Quad);
    if (sameMaterialAs && sameMaterialAs->sharedMaterial()) {
        // The other's own instance, which is the one a shader change is made on.
        renderer.SetSharedMaterial(sameMaterialAs->material());
        return;
    }
    auto material = Textured(EarthTile(color));
    material->SetColor(color);
    if (renderQueue >= 0) material->SetRenderQueue(renderQueue);
    renderer.SetSharedMaterial(material);
}

void GroundTiles::DescribeFields(engine::Fields<GroundTiles> f) {
    f.add("color", &GroundTiles::color).add("renderQueue", &GroundTiles::renderQueue, -1, 5000);
    f.add("sameMaterialAs", &GroundTiles::sameMaterialAs);
}

void RopeLook::OnCreate() {
    engine::LineRenderer* line = sceneObject().Get<engine::LineRenderer>();
    if (!line) return;
    auto hemp = RopeTile();
    hemp->wrapMode = engine::TextureWrapMode::Repeat;  // the line repeats it by its length
    // A band seen from either side: the solid blocks' shader would drop it as a back face.
    auto material = engine::Material::Create("Engine/Transparent");
    material->SetMainTexture(std::move(hemp));
    line->SetSharedMaterial(material);
}

void Fog::OnCreate() {
    auto material = engine::Material::Create("Shaders/FogShader", color);
    material->SetMainTexture(FogRamp());
    MeshOf(*this, engine::PrimitiveType::Quad).SetSharedMaterial(material);
}

}  // namespace content
