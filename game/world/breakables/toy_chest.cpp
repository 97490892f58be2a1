/*
 * Opens the chest on its first interaction, which starts the delayed reveal and hands any reward
 * drawing to the world screen.
 */
#include "game/world/breakables/toy_chest.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/world/world_screen.hpp"

namespace game {

void ToyChest::OnInteraction() {
    if (_opened) return;
    InteractableObject::OnInteraction();
    // Started before the reward check, so a chest without a drawing still shows its puzzle piece.
    StartRoutine(RevealPiece());
    _opened = true;
    if (rewardDrawing.empty()) return;
    if (auto* screen = engine::Ask<WorldScreen>()) screen->GiveSecretStickman(rewardDrawing);
}

engine::Routine ToyChest::RevealPiece() {
    co_await engine::Seconds(kPieceDelay);
    if (puzzlePiece) puzzlePiece->SetActive(true);
}

void ToyChest::DescribeFields(engine::Fields<ToyChest> f) {
    InteractableObject::DescribeFields(f);
    f.add("puzzlePiece", &ToyChest::puzzlePiece);
    f.add("rewardDrawing", &ToyChest::rewardDrawing);
}

}  // namespace game
