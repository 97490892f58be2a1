#include "content/pictures/puzzle_picture.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/pictures/ink_picture.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kCell = 64;
constexpr int kWidth = kCell * kPuzzleColumns, kHeight = kCell * kPuzzleRows;
// The picture is painted on a square and its middle band kept, so the band's own coordinates run
// 0..1 across and kBandLow..kBandHigh up.
constexpr float kBandLow = 0.5f - 0.5f * kHeight / kWidth, kBandHigh = 0.5f + 0.5f * kHeight / kWidth;

Vector2 Band(float x, float y) { return {x, kBandLow + (kBandHigh - kBandLow) * y}; }

std::vector<Vector2> Hill(float from, float to, float top, float crest) {
    std::vector<Vector2> points{Band(from, 0)};
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float x = from + (to - from) * t;
        points.push_back(Band(x, top + (crest - top) * std::sin(3.1415927f * t)));
    }
    points.push_back(Band(to, 0));
    return points;
}

InkDrawing Meadow() {
    InkDrawing d;
    d.fills.push_back({{Band(0, 0), Band(1, 0), Band(1, 1), Band(0, 1)}, {0.74f, 0.86f, 0.95f, 1}});
    std::vector<Vector2> sun;
    for (int i = 0; i <= 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        sun.push_back(Band(0.14f + 0.05f * std::cos(a), 0.75f + 0.17f * std::sin(a)));
    }
    d.fills.push_back({sun, {0.98f, 0.8f, 0.3f, 1}});
    const auto far = Hill(-0.1f, 0.7f, 0.35f, 0.62f), near = Hill(0.35f, 1.1f, 0.3f, 0.55f);
    d.fills.push_back({far, {0.62f, 0.8f, 0.5f, 1}});
    d.fills.push_back({near, {0.5f, 0.72f, 0.42f, 1}});
    const std::vector<Vector2> house{Band(0.8f, 0.5f),   Band(0.9f, 0.5f),  Band(0.9f, 0.68f),
                                     Band(0.85f, 0.82f), Band(0.8f, 0.68f), Band(0.8f, 0.5f)};
    d.fills.push_back({house, {0.93f, 0.6f, 0.45f, 1}});
    d.strokes.push_back({sun, 3.0f, kInk, false});
    d.strokes.push_back({far, 3.5f, kInk, false});
    d.strokes.push_back({near, 3.5f, kInk, false});
    d.strokes.push_back({house, 3.0f, kInk, false});
    d.strokes.push_back(
        {{Band(0.84f, 0.5f), Band(0.84f, 0.6f), Band(0.87f, 0.6f), Band(0.87f, 0.5f)}, 2.5f, kInk, false});
    // The path over the hills, and a tree on the far one.
    d.strokes.push_back(
        {{Band(0.02f, 0.08f), Band(0.2f, 0.22f), Band(0.38f, 0.2f), Band(0.55f, 0.38f), Band(0.8f, 0.5f)},
         3.0f,
         {0.55f, 0.4f, 0.25f, 1},
         true});
    d.strokes.push_back({{Band(0.3f, 0.5f), Band(0.3f, 0.72f)}, 4.0f, {0.5f, 0.32f, 0.18f, 1}, false});
    std::vector<Vector2> crown;
    for (int i = 0; i <= 20; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 20.0f;
        crown.push_back(Band(0.3f + 0.035f * std::cos(a), 0.78f + 0.12f * std::sin(a)));
    }
    d.fills.push_back({crown, {0.35f, 0.6f, 0.35f, 1}});
    d.strokes.push_back({crown, 3.0f, kInk, false});
    return d;
}

void RegisterTexture(engine::World& world) {
    const auto square = PaintInk(Meadow(), kWidth);
    const int skip = (kWidth - kHeight) / 2;
    auto picture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture->SetPixel(x, y, square->GetPixel(x, y + skip));
    picture->name = kPuzzleAtlasPath;
    picture->Apply();
    world.resources().Register<engine::Texture2D>(kPuzzleAtlasPath, picture);
}

}  // namespace

engine::UIAtlas& AddPuzzleAtlas(engine::Scene& scene) {
    engine::World& world = scene.world();
    if (!world.resources().Load<engine::Texture2D>(kPuzzleAtlasPath)) RegisterTexture(world);
    return scene.Create("Puzzle Atlas").AddWith<engine::UIAtlas>([](engine::UIAtlas& a) {
        a.texture = kPuzzleAtlasPath;
        for (int row = 0; row < kPuzzleRows; ++row) {
            for (int column = 0; column < kPuzzleColumns; ++column) {
                const int piece = row * kPuzzleColumns + column;
                // Atlas rectangles count their rows from the texture's bottom.
                const auto x = static_cast<float>(column * kCell);
                const auto y = static_cast<float>((kPuzzleRows - 1 - row) * kCell);
                a.sprites.push_back(
                    {"piece_" + std::to_string(piece), {x, y, kCell, kCell}, engine::Vector4(0.0f)});
            }
        }
    });
}

}  // namespace content
