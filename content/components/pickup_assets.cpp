#include "content/components/pickup_assets.hpp"

#include <string>

#include "content/pictures/ink_picture.hpp"
#include "content/pictures/picture_files.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/world/collectibles/collect_pencil.hpp"
#include "game/world/collectibles/puzzle_piece.hpp"

namespace content {

namespace {

// A watercolour per pencil kind, dark enough to stand out on the paper.
engine::Color PencilWash(game::DrawingType type) {
    switch (type) {
        case game::DrawingType::Leaf:
            return {0.36f, 0.62f, 0.30f, 1};
        case game::DrawingType::Wire:
            return {0.85f, 0.62f, 0.18f, 1};
        case game::DrawingType::Egg:
            return {0.88f, 0.78f, 0.52f, 1};
        case game::DrawingType::Rain:
            return {0.32f, 0.52f, 0.82f, 1};
        case game::DrawingType::Ice:
            return {0.52f, 0.80f, 0.88f, 1};
        case game::DrawingType::Pickaxe:
            return {0.55f, 0.42f, 0.32f, 1};
        case game::DrawingType::Sword:
            return {0.62f, 0.64f, 0.70f, 1};
        case game::DrawingType::Key:
            return {0.86f, 0.70f, 0.22f, 1};
        case game::DrawingType::Friend:
            return {0.80f, 0.36f, 0.42f, 1};
        case game::DrawingType::Stickman:
            break;
    }
    return {0.30f, 0.28f, 0.34f, 1};
}

}  // namespace

void RegisterPickupAssets(engine::World& world) {
    engine::Resources& resources = world.resources();
    for (int t = 0; t <= static_cast<int>(game::DrawingType::Friend); ++t) {
        const auto type = static_cast<game::DrawingType>(t);
        resources.Register<engine::Material>(game::CollectPencil::MaterialPath(type),
                                             engine::Material::Create("Engine/UnlitColor", PencilWash(type)));
    }
    // Every piece shows the same inked piece; the puzzle board shows where it belongs.
    auto piece = InkSprite(InkOf(ReadPicture("puzzle/piece", game::DrawingType::Stickman)), 128, 3.0f);
    for (const auto& [id, number] : game::PuzzlePiece::pieceNumbers)
        resources.Register<engine::Sprite>(game::PuzzlePiece::PicturePath(id), piece);
}

}  // namespace content
