#include "content/scenes/level_blocks.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "engine/math/quaternion.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "game/fx/blocks/generate_tiled_uv.hpp"
#include "game/fx/blocks/generate_tiled_uv_quad.hpp"
#include "game/fx/lines/landmark.hpp"
#include "game/fx/lines/local_line_renderer.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

const Color kInk{0.16f, 0.15f, 0.2f, 1};
const Color kEarth{0.90f, 0.86f, 0.76f, 1};
// The ground's wash is its material's colour, a shade above the earth; the pattern is drawn as a
// fraction of it, so a shader that shows the colour alone leaves a flat wash of the same tone.
const Color kEarthWash{0.927f, 0.886f, 0.783f, 1};
const Color kStone{0.80f, 0.78f, 0.74f, 1};
const Color kWood{0.78f, 0.62f, 0.44f, 1};
const Color kHemp{0.86f, 0.74f, 0.52f, 1};

// A texture of `size` texels drawn by `texel`, repeated wherever it is shown.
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

// Earth with a short pencil tuft and a pebble in each tile.
std::shared_ptr<engine::Texture2D> EarthTile() {
    return Tile(32, 21, [](int x, int y) {
        const bool tuft = (y == 6 && x >= 8 && x <= 12) || (x == 10 && y >= 6 && y <= 9) ||
                          (x == 9 && y == 8) || (x == 11 && y == 8);
        const int px = x - 24, py = y - 22;
        const bool pebble = px * px + 2 * py * py <= 6 && px * px + 2 * py * py >= 3;
        const Color c = tuft || pebble ? Towards(kEarth, kInk, 0.35f) : kEarth;
        return Color(c.r / kEarthWash.r, c.g / kEarthWash.g, c.b / kEarthWash.b, 1);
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

std::shared_ptr<engine::Material> TiledMaterial(std::shared_ptr<engine::Texture2D> texture) {
    auto material = engine::Material::Create("Engine/Textured");
    material->SetMainTexture(std::move(texture));
    return material;
}

// A standard cube scaled to `size` at `at` whose texture repeats every `scaleMod` units.
void Block(engine::Scene& scene, const char* name, Vector3 at, Vector3 size,
           const std::shared_ptr<engine::Material>& material, float scaleMod) {
    engine::SceneObject& block = engine::CreatePrimitive(scene.world(), engine::PrimitiveType::Cube, name);
    block.transform().SetLocalPosition(at);
    block.transform().SetLocalScale(size);
    block.Get<engine::MeshRenderer>()->SetSharedMaterial(material);
    block.AddWith<game::GenerateTiledUV>([&](game::GenerateTiledUV& t) { t.scaleMod = scaleMod; })
        .reCalcCubeTexture();
}

}  // namespace

void AddGroundTiles(engine::Scene& scene, const char* name, float x0, float x1) {
    engine::SceneObject& tiles = engine::CreatePrimitive(scene.world(), engine::PrimitiveType::Quad, name);
    // Flat on the ground, facing up, just above the ground's wash and under its ink marks; the
    // position shifts the pattern, so neighbouring stretches of ground continue one another.
    tiles.transform().SetRotation(engine::Quat::Euler({90, 0, 0}));
    tiles.transform().SetLocalPosition({(x0 + x1) / 2, 0.005f, 17});
    tiles.transform().SetLocalScale({x1 - x0, 66, 1});
    auto material = TiledMaterial(EarthTile());
    material->SetColor(kEarthWash);
    material->SetRenderQueue(1001);
    tiles.Get<engine::MeshRenderer>()->SetSharedMaterial(material);
    tiles.AddWith<game::GenerateTiledUVQuad>([](game::GenerateTiledUVQuad& t) { t.scaleMod = 3; });
}

void AddStoneBlock(engine::Scene& scene, const char* name, Vector3 bottomCentre, Vector3 size) {
    Block(scene, name, bottomCentre + Vector3(0, size.y / 2, 0), size, TiledMaterial(StoneTile()), 2);
}

void AddRope(engine::Scene& scene, const char* name, Vector3 leftFoot, Vector3 rightFoot, float height,
             float sag) {
    auto wood = TiledMaterial(WoodTile());
    const std::string base(name);
    Block(scene, (base + " Post Left").c_str(), leftFoot + Vector3(0, height / 2, 0), {0.5f, height, 0.5f},
          wood, 1);
    Block(scene, (base + " Post Right").c_str(), rightFoot + Vector3(0, height / 2, 0), {0.5f, height, 0.5f},
          wood, 1);

    engine::SceneObject& rope = scene.Create(name);
    auto& line = rope.Add<engine::LineRenderer>();
    line.startWidth = line.endWidth = 0.22f;
    line.textureMode = engine::LineTextureMode::Stretch;
    auto hemp = RopeTile();
    hemp->wrapMode = engine::TextureWrapMode::Repeat;  // the line repeats it by its length
    // A band seen from either side: the solid blocks' shader would drop it as a back face.
    auto material = engine::Material::Create("Engine/Transparent");
    material->SetMainTexture(std::move(hemp));
    line.SetSharedMaterial(material);
    const Vector3 from = leftFoot + Vector3(0, height, 0), to = rightFoot + Vector3(0, height, 0);
    const int points = 5;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / (points - 1);
        const Vector3 at = from + (to - from) * t - Vector3(0, sag * std::sin(3.14159265f * t), 0);
        engine::SceneObject* marker = scene.world().Instantiate(game::LocalLineRenderer::kLandmarkPath, at);
        if (!marker) return;
        marker->transform().SetParent(&rope.transform(), true);
        marker->name = "Landmark " + std::to_string(i + 1);
        marker->Get<game::Landmark>()->id = i;
    }
    rope.AddWith<game::LocalLineRenderer>([](game::LocalLineRenderer& l) { l.tilingMod = 1.5f; });
}

void BuildFigureWalkBlocks(engine::Scene& scene) {
    AddGroundTiles(scene, "Ground Tiles", -60, 60);
    AddStoneBlock(scene, "Wall Stones", {-9, 0, 16}, {14, 2, 2});
    AddStoneBlock(scene, "Wall Stones Top", {-11, 2, 16}, {6, 1.5f, 2});
    AddStoneBlock(scene, "Boulder Block", {15, 0, 12}, {3, 2.5f, 3});
    AddRope(scene, "Rope", {-14, 0, 7}, {-5, 0, 7}, 4, 1.4f);
}

void BuildLevelOneBlocks(engine::Scene& scene) {
    AddGroundTiles(scene, "Ground Tiles", -40, 44);
    AddGroundTiles(scene, "Ground Beyond Tiles", 56, 110);
    // Stone ledges behind the rocks, as if the rocks had broken off them.
    AddStoneBlock(scene, "Ledge Stones", {6, 0, 17}, {16, 2, 2});
    AddStoneBlock(scene, "Ledge Stones Top", {9, 2, 17}, {7, 1.5f, 2});
    AddStoneBlock(scene, "Ledge Boulder", {28, 0, 15}, {3, 2.5f, 3});
    AddRope(scene, "Rope", {-22, 0, 13}, {-10, 0, 13}, 4, 1.4f);
    AddRope(scene, "Rope Over The Gap", {42, 0, 12}, {58, 0, 12}, 4, 1.8f);
}

}  // namespace content
