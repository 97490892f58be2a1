#pragma once
// PlayerMessengerTrigger: publishes one fixed message on the message bus when the player walks in,
// dead or alive; with `singleFire` it then switches its own object off.
#include <string>

#include "engine/object/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class PlayerMessengerTrigger : public engine::Component {
public:
    std::string key;      // channel of the message bus
    std::string message;  // text to publish
    bool singleFire = true;

    // A collider tagged "Player" entering publishes, unless the channel or the text is empty.
    void OnTriggerEnter(engine::Collider& other) override;
    // The settings a level file may give.
    static void DescribeFields(engine::Fields<PlayerMessengerTrigger> f);
};

}  // namespace game
