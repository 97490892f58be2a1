#pragma once
// GoblinKing: what the goblin king's fight shares with the dragons hatched against it. Each dragon
// that reaches its attack point adds one to attackingDragons; six arrivals beat the king, and dead
// tells the dragons the fight is over. The fight itself builds on this component.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class GoblinKing : public engine::Component {
public:
    static constexpr int kDragonsToWin = 6;

    // The king of the scene, from its start step; empty once the king is gone.
    static engine::Ref<GoblinKing> instance;

    int attackingDragons = 0;  // dragons that have reached the king
    bool dead = false;         // the king is beaten

    static void DescribeFields(engine::Fields<GoblinKing> f) {
        f.add("attackingDragons", &GoblinKing::attackingDragons).add("dead", &GoblinKing::dead);
    }

    void OnStart() override { instance = *this; }
};

}  // namespace game
