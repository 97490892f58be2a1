#pragma once
// ToyChest: opens once. Its puzzle piece appears 1.5 s later, and a chest holding a drawing offers
// the player that secret stickman. Later taps do nothing at all.
#include <string>

#include "engine/object/ref.hpp"
#include "game/world/interactable_object.hpp"

namespace game {

class ToyChest : public InteractableObject {
public:
    static constexpr float kPieceDelay = 1.5f;

    engine::Ref<engine::SceneObject> puzzlePiece;  // content: shown once the chest is open
    std::string rewardDrawing;                     // content: text resource of a saved drawing; optional

    void OnInteraction() override;
    bool opened() const { return _opened; }

    static void DescribeFields(engine::Fields<ToyChest> f);

private:
    engine::Routine RevealPiece();

    bool _opened = false;
};

}  // namespace game
