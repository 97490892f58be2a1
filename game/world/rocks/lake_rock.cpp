/*
 * The base class finishes its own death before the drain message goes out.
 */
#include "game/world/rocks/lake_rock.hpp"

#include "game/core/messaging/messenger_constants.hpp"

namespace game {

void LakeRock::OnDeath() {
    ChoppableRock::OnDeath();
    Publish(MessengerConstants::KeyLevel4, MessengerConstants::MessageDrainPond);
}

}  // namespace game
