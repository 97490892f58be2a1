#pragma once
// CollectPencil: a pencil that unlocks a drawing kind. A tool pencil also counts as finding the
// sketchbook; the friend pencil records nothing.
#include "game/records/drawing_data.hpp"
#include "game/world/collectibles/collectible.hpp"

namespace game {

class CollectPencil : public Collectible {
public:
    DrawingType type = DrawingType::Pickaxe;  // content

    void OnCollectFinished() override;
};

}  // namespace game
