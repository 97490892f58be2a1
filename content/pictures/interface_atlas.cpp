#include "content/pictures/interface_atlas.hpp"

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

// The classic heart curve, fitted into the cell with a small margin.
std::vector<Vector2> HeartOutline(float scale, Vector2 centre) {
    std::vector<Vector2> points;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / kSteps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({centre.x + x / 36.0f * scale, centre.y + (y + 2.0f) / 36.0f * scale});
    }
    return points;
}

InkDrawing Heart(const Color& fill, float scale = 1.0f, Vector2 centre = {0.5f, 0.5f}) {
    InkDrawing d;
    const auto outline = HeartOutline(scale, centre);
    d.fills.push_back({outline, fill});
    d.strokes.push_back({outline, 4.0f, kInk, false});
    return d;
}

InkDrawing HeartWithPlus() {
    InkDrawing d = Heart({0.85f, 0.2f, 0.25f, 1.0f}, 0.8f, {0.42f, 0.45f});
    d.strokes.push_back({{{0.78f, 0.62f}, {0.78f, 0.92f}}, 5.0f, kInk, true});
    d.strokes.push_back({{{0.63f, 0.77f}, {0.93f, 0.77f}}, 5.0f, kInk, true});
    return d;
}

struct Piece {
    const char* name;
    InkDrawing drawing;
};

std::vector<Piece> Pieces() {
    return {
        {"heart", Heart({0.85f, 0.2f, 0.25f, 1.0f})},
        {"heart_evil", Heart({0.35f, 0.12f, 0.42f, 1.0f})},
        {"heart_container", Heart({0.93f, 0.9f, 0.82f, 1.0f})},
        {"heart_refill", HeartWithPlus()},
    };
}

void RegisterTexture(engine::World& world, const std::vector<Piece>& pieces) {
    auto atlas = std::make_shared<engine::Texture2D>(kCell * static_cast<int>(pieces.size()), kCell);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto cell = PaintInk(pieces[i].drawing, kCell);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                atlas->SetPixel(static_cast<int>(i) * kCell + x, y, cell->GetPixel(x, y));
    }
    atlas->name = kInterfaceAtlasPath;
    atlas->Apply();
    world.resources().Register<engine::Texture2D>(kInterfaceAtlasPath, atlas);
}

}  // namespace

engine::UIAtlas& AddInterfaceAtlas(engine::Scene& scene) {
    const std::vector<Piece> pieces = Pieces();
    engine::World& world = scene.world();
    if (!world.resources().Load<engine::Texture2D>(kInterfaceAtlasPath)) RegisterTexture(world, pieces);
    auto& holder = scene.Create("Interface Atlas");
    return holder.AddWith<engine::UIAtlas>([&](engine::UIAtlas& a) {
        a.texture = kInterfaceAtlasPath;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto x = static_cast<float>(i * kCell);
            a.sprites.push_back({pieces[i].name, {x, 0.0f, kCell, kCell}, engine::Vector4(0.0f)});
        }
    });
}

}  // namespace content
