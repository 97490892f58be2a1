/*
 * Maps a piece id to its picture and looks it up in the save record. PicturePath, LoadPicture and
 * Collected are static, so FakePuzzlePiece can use them without having a piece. OnCreate sets the
 * picture and turns a collected piece into a ghost; for a live one, OnCollectFinished gives the
 * achievements and then records the id.
 */
#include "game/world/collectibles/puzzle_piece.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "game/core/assets/asset_loader.hpp"
#include "game/core/constants.hpp"
#include "game/core/saving/save_game_manager.hpp"
#include "game/world/world_screen.hpp"

namespace game {

// These numbers end up in the picture paths, so changing one points that piece at another picture.
const std::map<PuzzlePieceID, int> PuzzlePiece::pieceNumbers{
    {PuzzlePieceID::Level1x1, 1},  {PuzzlePieceID::Level1x2, 2},  {PuzzlePieceID::Level2x1, 3},
    {PuzzlePieceID::Level2x2, 4},  {PuzzlePieceID::Level3x2, 5},  {PuzzlePieceID::Level3x1, 6},
    {PuzzlePieceID::Level4x2, 7},  {PuzzlePieceID::Level4x1, 8},  {PuzzlePieceID::Level5x2, 9},
    {PuzzlePieceID::Level5x1, 10}, {PuzzlePieceID::Level6x2, 11}, {PuzzlePieceID::Level6x1, 12},
    {PuzzlePieceID::Level7x2, 13}, {PuzzlePieceID::Level7x1, 14},
};

void PuzzlePiece::DescribeFields(engine::Fields<PuzzlePiece> f) {
    Collectible::DescribeFields(f);
    f.add("puzzleRenderer", &PuzzlePiece::puzzleRenderer);
    f.add("id", &PuzzlePiece::id);
    f.add("initialState", &PuzzlePiece::initialState);
}

std::string PuzzlePiece::PicturePath(PuzzlePieceID id) {
    const auto it = pieceNumbers.find(id);
    // Level3x1 gives "Art/puzzlepiece_6"; an id absent from the map gives number 0 instead of
    // failing.
    return kPicturePrefix + std::to_string(it != pieceNumbers.end() ? it->second : 0);
}

std::shared_ptr<engine::Sprite> PuzzlePiece::LoadPicture(engine::World& world, PuzzlePieceID id) {
    return AssetLoader::Load<engine::Sprite>(world, PicturePath(id));
}

bool PuzzlePiece::Collected(PuzzlePieceID id) {
    const auto& pieces = SaveGameManager::instance().saveData.collectedPuzzlePieces;
    return std::find(pieces.begin(), pieces.end(), id) != pieces.end();
}

void PuzzlePiece::OnCreate() {
    Collectible::OnCreate();
    if (puzzleRenderer) {
        // Set before the collected check because the ghost shows the picture too.
        if (auto picture = LoadPicture(world(), id)) puzzleRenderer->sprite = std::move(picture);
    }
    if (!Collected(id)) return;
    if (_animator) _animator->SetEnabled(false);
    if (puzzleRenderer) {
        if (auto material = puzzleRenderer->material()) material->SetColor(kGhostColor);
        puzzleRenderer->color = kGhostColor;
        puzzleRenderer->sceneObject().SetActive(true);
    }
    // SetActive above switches on the renderer's object and Show the renderer itself; the ghost
    // needs both to be seen.
    Show();
    SetEnabled(false);
}

void PuzzlePiece::OnStart() {
    // The enabled test keeps initialState from playing on a ghost, whose animator OnCreate turned
    // off.
    if (!initialState.empty() && _animator && _animator->enabled()) _animator->Play(initialState);
}

void PuzzlePiece::Show() {
    if (puzzleRenderer) puzzleRenderer->SetEnabled(true);
}

void PuzzlePiece::Hide() {
    if (puzzleRenderer) puzzleRenderer->SetEnabled(false);
}

void PuzzlePiece::OnCollectFinished() {
    SaveGameManager& save = SaveGameManager::instance();
    // Tested before CollectPuzzlePiece below, so this piece does not hide that it is the first.
    if (save.saveData.collectedPuzzlePieces.empty()) {
        save.EarnAchievement(GameAchievement::FirstPuzzlePiece, false);
        if (auto* screen = engine::Ask<WorldScreen>())
            screen->ShowFirstCollectPopup(CollectibleType::PuzzlePiece);
    }
    const auto& backtrack = Constants::backTrackPuzzlePieces;
    if (std::find(backtrack.begin(), backtrack.end(), id) != backtrack.end())
        save.EarnAchievement(GameAchievement::BacktrackForItem, false);
    save.CollectPuzzlePiece(id);
}

}  // namespace game
