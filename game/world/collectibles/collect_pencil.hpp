#pragma once
// CollectPencil: a pencil that unlocks a drawing kind. A tool pencil also counts as finding the
// sketchbook; the friend pencil records nothing. Once collected, the in-level bars are refreshed and
// the drawing manager asks for a first drawing of the kind where one is needed. A pencil whose kind is
// already collected (in the game being played) goes as soon as it is switched on.
#include "game/records/drawing_data.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace game {

class CollectPencil : public Collectible {
public:
    DrawingType type = DrawingType::Pickaxe;  // content
    bool destroyIfCollected = true;           // content: gone on a later visit once its kind is found

    void OnEnable() override;
    void OnCollectFinished() override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<CollectPencil> f);
};

}  // namespace game
