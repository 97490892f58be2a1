#pragma once
// PuzzlePiece: a piece of the picture puzzle, always recorded in the main game's record. Its sprite
// is the piece's picture; one already collected stays as a dark, half-transparent ghost.
#include <map>
#include <memory>
#include <string>

#include "engine/math/color.hpp"
#include "game/records/enums.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace engine {
class SpriteRenderer;
struct Sprite;
class World;
}  // namespace engine

namespace game {

class PuzzlePiece : public Collectible {
public:
    static void DescribeFields(engine::Fields<PuzzlePiece> f);

    static constexpr const char* kPicturePrefix = "Art/puzzlepiece_";
    static constexpr engine::Color kGhostColor{0, 0, 0, 0.5f};
    // The picture of each piece. From level 3 on a level's second piece has the lower number.
    static const std::map<PuzzlePieceID, int> pieceNumbers;

    engine::Ref<engine::SpriteRenderer> puzzleRenderer;  // content
    PuzzlePieceID id = PuzzlePieceID::Level1x1;          // content
    std::string initialState;                            // content: an animator state played at start

    void OnCreate() override;
    void OnStart() override;
    void OnCollectFinished() override;

    void Show();
    void Hide();

    // "Art/puzzlepiece_" followed by the piece's picture number.
    static std::string PicturePath(PuzzlePieceID id);
    // The piece's picture, loaded by path; null when the content has none.
    static std::shared_ptr<engine::Sprite> LoadPicture(engine::World& world, PuzzlePieceID id);
    static bool Collected(PuzzlePieceID id);

    static void RegisterEntryPoints(engine::EntryPoints<PuzzlePiece> e) {
        e.add("OnCollect", &PuzzlePiece::OnCollect);
        e.add("Show", &PuzzlePiece::Show);
        e.add("Hide", &PuzzlePiece::Hide);
    }
};

}  // namespace game
