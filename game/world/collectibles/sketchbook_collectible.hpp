#pragma once
// SketchbookCollectible: the sketchbook itself. It counts as found (and is saved) the moment it is
// picked up, even if its sequence never ends; with a cinematic, the sequence hands the camera to the
// content's "SketchbookCutscene" instead of giving the screen back.
#include "game/world/collectibles/collectible.hpp"

namespace game {

class SketchbookCollectible : public Collectible {
public:
    static constexpr const char* kCutscene = "SketchbookCutscene";

    void OnCollect() override;
    engine::Routine StartCollection() override;

    static void RegisterEntryPoints(engine::EntryPoints<SketchbookCollectible> e) {
        e.add("OnCollect", &SketchbookCollectible::OnCollect);
    }
};

}  // namespace game
