/*
 * Fills the sprite with the picture that PuzzlePiece finds for id, then darkens it when
 * PuzzlePiece::Collected says the real piece is taken. The check runs once, at creation, so a
 * piece collected later leaves this one as it was.
 */
#include "game/world/collectibles/fake_puzzle_piece.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/world/collectibles/puzzle_piece.hpp"

namespace game {

void FakePuzzlePiece::DescribeFields(engine::Fields<FakePuzzlePiece> f) {
    f.add("id", &FakePuzzlePiece::id);
    f.add("spriteRenderer", &FakePuzzlePiece::spriteRenderer);
}

void FakePuzzlePiece::OnCreate() {
    if (!spriteRenderer) return;
    // Without a picture the sprite set in the content stays.
    if (auto picture = PuzzlePiece::LoadPicture(world(), id)) spriteRenderer->sprite = std::move(picture);
    if (PuzzlePiece::Collected(id)) {
        if (auto material = spriteRenderer->material()) material->SetColor(PuzzlePiece::kGhostColor);
        spriteRenderer->color = PuzzlePiece::kGhostColor;
    }
}

}  // namespace game
