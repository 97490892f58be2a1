#pragma once
// PondRock: the rock in the fisherman's pond. Broken, it quiets the fisherman's speech, lets the
// puzzle piece under it float up and starts the fisherman's cutscene.
#include "engine/object/ref.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class PondRock : public ChoppableRock {
public:
    static constexpr float kFloatDelay = 1.5f;

    engine::Ref<engine::SceneObject> piece;  // content: the puzzle piece that floats up

    void OnDeath() override;
    // After a moment the piece floats up, unless it is gone by then.
    engine::Routine ShowPuzzlePiece();

    static void RegisterEntryPoints(engine::EntryPoints<PondRock> e) {
        InteractableDestructable::RegisterEntryPoints(e);
        e.add("ShowPuzzlePiece", &PondRock::ShowPuzzlePiece);
    }
};

}  // namespace game
