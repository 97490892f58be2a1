/*
 * Paints the interface pictures side by side into one texture, registers it with the world, and
 * describes its cells to an atlas. FillInterfaceAtlas paints only when the world has no such
 * texture yet, but rebuilds the sprite list on every call. The order of kPieces sets both a
 * picture's cell and its sprite's rectangle.
 */
#include "content/pictures/interface_atlas.hpp"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace content {

namespace {

constexpr int kCell = 64;

// The pictures of the atlas, one cell each from the left, and the sprite names they go by.
constexpr const char* kPieces[] = {
    "heart",
    "heart_evil",
    "heart_container",
    "heart_refill",
    "ui_button_circle_tan",
    "ui_button_circle_red",
    "ui_button_rectangle_tan",
    "ui_button_rectangle_blue",
    "tool_pickaxe",
    "tool_sword",
    "tool_key",
    "tool_selected",
    "puzzle_piece",
};
// Thirteen names make a texture 832 by 64; a new name widens it and adds a sprite.
constexpr int kPieceCount = static_cast<int>(std::size(kPieces));

void RegisterTexture(engine::World& world) {
    auto atlas = std::make_shared<engine::Texture2D>(kCell * kPieceCount, kCell);
    for (int i = 0; i < kPieceCount; ++i) {
        // A picture that can't be read comes back as an empty record, so its cell stays
        // transparent and the others keep their places.
        const auto cell =
            PaintInk(ReadPicture(std::string("interface/") + kPieces[i], game::DrawingType::Stickman), kCell);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) atlas->SetPixel(i * kCell + x, y, cell->GetPixel(x, y));
    }
    atlas->name = kInterfaceAtlasPath;
    atlas->Apply();
    world.resources().Register<engine::Texture2D>(kInterfaceAtlasPath, atlas);
}

}  // namespace

void FillInterfaceAtlas(engine::World& world, engine::UIAtlas& a) {
    if (!world.resources().Load<engine::Texture2D>(kInterfaceAtlasPath)) RegisterTexture(world);
    a.texture = kInterfaceAtlasPath;
    // Without this, filling the same atlas twice would list its sprites twice.
    a.sprites.clear();
    for (int i = 0; i < kPieceCount; ++i) {
        // Must match the offset used in painting: "heart_container", at index 2, starts at x =
        // 128.
        const auto x = static_cast<float>(i * kCell);
        a.sprites.push_back({kPieces[i], {x, 0.0f, kCell, kCell}, engine::Vector4(0.0f)});
    }
}

}  // namespace content
