/*
 * Hands each frame's polling to PollPower, whose two callbacks reach the virtual hooks that
 * derived machines override.
 */
#include "game/drawn_items/power/powerable.hpp"

#include "engine/object/scene_object.hpp"

namespace game {

void Powerable::DescribeFields(engine::Fields<Powerable> f) {
    f.add("powered", &Powerable::powered).add("powerBoxes", &Powerable::powerBoxes);
}

void Powerable::OnFrame() {
    PollPower(
        powered, powerBoxes, [this] { OnUnpowered(); }, [this] { OnPowered(); });
}

}  // namespace game
