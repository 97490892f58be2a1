/*
 * Cuts one painted picture into named sprite rectangles. The texture is painted only when the
 * world's resources hold none under the atlas path, while the sprite list is rebuilt on each call.
 * The atlas refers to the texture by that path, so the name it is registered under and the name
 * given to the atlas must stay the same.
 */
#include "content/pictures/puzzle_picture.hpp"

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
constexpr int kWidth = kCell * kPuzzleColumns, kHeight = kCell * kPuzzleRows;
// The picture is painted on a square and its middle band kept: the meadow lies in that band.
void RegisterTexture(engine::World& world) {
    const auto square = PaintInk(ReadPicture("puzzle/meadow", game::DrawingType::Stickman), kWidth);
    // The square is 448 pixels a side and the band 128 high, so 160 rows are dropped below it and
    // 160 above.
    const int skip = (kWidth - kHeight) / 2;
    auto picture = std::make_shared<engine::Texture2D>(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) picture->SetPixel(x, y, square->GetPixel(x, y + skip));
    picture->name = kPuzzleAtlasPath;
    picture->Apply();
    world.resources().Register<engine::Texture2D>(kPuzzleAtlasPath, picture);
}

}  // namespace

void FillPuzzleAtlas(engine::World& world, engine::UIAtlas& a) {
    if (!world.resources().Load<engine::Texture2D>(kPuzzleAtlasPath)) RegisterTexture(world);
    a.texture = kPuzzleAtlasPath;
    // Clearing first keeps a second fill from listing each piece twice.
    a.sprites.clear();
    for (int row = 0; row < kPuzzleRows; ++row) {
        for (int column = 0; column < kPuzzleColumns; ++column) {
            const int piece = row * kPuzzleColumns + column;
            // Atlas rectangles count their rows from the texture's bottom.
            const auto x = static_cast<float>(column * kCell);
            // Row 0 is the top row and starts at y 64, row 1 at y 0; piece 9 is row 1, column 2,
            // so it lies at x 128, y 0.
            const auto y = static_cast<float>((kPuzzleRows - 1 - row) * kCell);
            a.sprites.push_back(
                {"piece_" + std::to_string(piece), {x, y, kCell, kCell}, engine::Vector4(0.0f)});
        }
    }
}

}  // namespace content
