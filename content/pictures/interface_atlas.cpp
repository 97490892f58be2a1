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

std::vector<Vector2> Circle(Vector2 centre, float radius, int steps = 40) {
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// A round button face: a watercolour disc in a pencil ring.
InkDrawing RoundButton(const Color& fill) {
    InkDrawing d;
    const auto ring = Circle({0.5f, 0.5f}, 0.44f);
    d.fills.push_back({ring, fill});
    d.strokes.push_back({ring, 3.5f, kInk, false});
    return d;
}

// A postage stamp: a watercolour square in a pencil frame with a perforated edge of dots, the mark
// on a drawing's offer that says where it came from.
InkDrawing Stamp(const Color& fill) {
    InkDrawing d;
    const std::vector<Vector2> square{
        {0.14f, 0.15f}, {0.86f, 0.13f}, {0.87f, 0.86f}, {0.13f, 0.87f}, {0.14f, 0.15f}};
    d.fills.push_back({square, fill});
    d.strokes.push_back({square, 3.5f, kInk, false});
    const std::vector<Vector2> inner{
        {0.27f, 0.28f}, {0.73f, 0.27f}, {0.74f, 0.73f}, {0.26f, 0.74f}, {0.27f, 0.28f}};
    d.strokes.push_back({inner, 2.0f, kInk, false});
    return d;
}

// The three drawn tools as the sketchbook's pencils draw them, small and bold.
InkDrawing PickaxeIcon() {
    InkDrawing d;
    d.strokes.push_back({{{0.3f, 0.2f}, {0.68f, 0.72f}}, 6.0f, {0.5f, 0.32f, 0.18f, 1.0f}, false});
    d.strokes.push_back({{{0.3f, 0.78f}, {0.55f, 0.8f}, {0.8f, 0.62f}}, 7.0f, kInk, true});
    return d;
}

InkDrawing SwordIcon() {
    InkDrawing d;
    d.strokes.push_back({{{0.32f, 0.3f}, {0.76f, 0.78f}}, 6.0f, {0.55f, 0.6f, 0.68f, 1.0f}, false});
    d.strokes.push_back({{{0.22f, 0.42f}, {0.44f, 0.2f}}, 6.0f, kInk, false});
    d.strokes.push_back({{{0.32f, 0.3f}, {0.2f, 0.18f}}, 6.0f, {0.5f, 0.32f, 0.18f, 1.0f}, false});
    return d;
}

InkDrawing KeyIcon() {
    InkDrawing d;
    const auto bow = Circle({0.34f, 0.62f}, 0.13f, 24);
    d.fills.push_back({bow, {0.95f, 0.78f, 0.3f, 1.0f}});
    d.strokes.push_back({bow, 5.0f, kInk, false});
    d.strokes.push_back({{{0.44f, 0.53f}, {0.78f, 0.26f}}, 5.0f, kInk, false});
    d.strokes.push_back({{{0.66f, 0.35f}, {0.74f, 0.44f}}, 5.0f, kInk, false});
    d.strokes.push_back({{{0.73f, 0.3f}, {0.8f, 0.38f}}, 5.0f, kInk, false});
    return d;
}

// The equipped tool's mark: an ink tick on a paper dot.
InkDrawing Mark() {
    InkDrawing d;
    const auto dot = Circle({0.5f, 0.5f}, 0.4f, 28);
    d.fills.push_back({dot, {0.99f, 0.97f, 0.9f, 1.0f}});
    d.strokes.push_back({dot, 4.0f, kInk, false});
    d.strokes.push_back({{{0.3f, 0.52f}, {0.45f, 0.35f}, {0.72f, 0.68f}}, 7.0f, kInk, false});
    return d;
}

// A jigsaw piece with a knob on its top and its right side.
InkDrawing PuzzleIcon() {
    InkDrawing d;
    std::vector<Vector2> piece{{0.18f, 0.18f}, {0.7f, 0.18f}, {0.7f, 0.38f}};
    for (const Vector2& p : Circle({0.78f, 0.44f}, 0.09f, 12)) {
        if (p.x >= 0.7f) piece.push_back(p);
    }
    piece.insert(piece.end(), {{0.7f, 0.5f}, {0.7f, 0.7f}, {0.5f, 0.7f}});
    for (const Vector2& p : Circle({0.44f, 0.78f}, 0.09f, 12)) {
        if (p.y >= 0.7f) piece.push_back(p);
    }
    piece.insert(piece.end(), {{0.38f, 0.7f}, {0.18f, 0.7f}, {0.18f, 0.18f}});
    d.fills.push_back({piece, {0.45f, 0.62f, 0.85f, 1.0f}});
    d.strokes.push_back({piece, 4.0f, kInk, false});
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
        {"ui_button_circle_tan", RoundButton({0.9f, 0.8f, 0.6f, 1.0f})},
        {"ui_button_circle_red", RoundButton({0.88f, 0.36f, 0.32f, 1.0f})},
        {"ui_button_rectangle_tan", Stamp({0.9f, 0.8f, 0.6f, 1.0f})},
        {"ui_button_rectangle_blue", Stamp({0.5f, 0.68f, 0.9f, 1.0f})},
        {"tool_pickaxe", PickaxeIcon()},
        {"tool_sword", SwordIcon()},
        {"tool_key", KeyIcon()},
        {"tool_selected", Mark()},
        {"puzzle_piece", PuzzleIcon()},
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
