/*
 * Clears the cart's stuck flag before the ordinary breaking runs; a rock with no cart set simply
 * breaks.
 */
#include "game/world/rocks/drill_choppable_rock.hpp"

#include "engine/object/scene_object.hpp"
#include "game/world/machines/drill_cart.hpp"

namespace game {

void DrillChoppableRock::DescribeFields(engine::Fields<DrillChoppableRock> f) {
    ChoppableRock::DescribeFields(f);
    f.add("cart", &DrillChoppableRock::cart);
}

void DrillChoppableRock::OnDeath() {
    if (cart) cart->stuck = false;
    ChoppableRock::OnDeath();
}

}  // namespace game
