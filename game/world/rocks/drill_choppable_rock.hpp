#pragma once
// DrillChoppableRock: a rock in the drill cart's way; broken, it lets the cart go on.
#include "engine/object/ref.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace game {

class DrillCart;

class DrillChoppableRock : public ChoppableRock {
public:
    engine::Ref<DrillCart> cart;  // content

    void OnDeath() override;

    static void DescribeFields(engine::Fields<DrillChoppableRock> f);
};

}  // namespace game
