#include "game/world/rocks/drill_choppable_rock.hpp"

#include "game/world/machines/drill_cart.hpp"

namespace game {

void DrillChoppableRock::OnDeath() {
    if (cart) cart->stuck = false;
    ChoppableRock::OnDeath();
}

}  // namespace game
