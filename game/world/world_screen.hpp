#pragma once
// What the world's pick-ups and level objects ask of the in-level screen above them: the
// first-collect and chapter-complete drop-downs, the heart bar's refill carried over a chapter's end,
// the level-select book's page unlock, and a secret stickman offered. The in-level screen implements
// it and offers itself to the world while it lives; without one the pick-up still records itself.
#include <string>

#include "game/records/enums.hpp"

namespace game {

class WorldScreen {
public:
    // Shows the first-collect drop-down of this kind (Pencil: the leaf's); false when the screen
    // holds none.
    virtual bool ShowFirstCollectPopup(CollectibleType type) = 0;
    virtual void ShowChapterComplete() = 0;
    // A chapter ends: the running heart refill's time is kept for the next scene and its routines stop.
    virtual void CarryHeartRefillOver() = 0;
    // The level-select book plays its page-unlock sequence when it next starts.
    virtual void MarkPageUnlocked() = 0;
    // Offers the stickman stored as the text asset at `textResource`, unless it was accepted before.
    virtual void GiveSecretStickman(const std::string& textResource) = 0;

protected:
    ~WorldScreen() = default;
};

}  // namespace game
