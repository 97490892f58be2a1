#pragma once
// FakePuzzlePiece: a puzzle piece's picture that shows in the scene and is never taken; dark and
// half-transparent once the real piece is collected.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "game/records/enums.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class FakePuzzlePiece : public engine::Component {
public:
    static void DescribeFields(engine::Fields<FakePuzzlePiece> f);

    PuzzlePieceID id = PuzzlePieceID::Level1x1;          // content
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // content

    void OnCreate() override;
};

}  // namespace game
