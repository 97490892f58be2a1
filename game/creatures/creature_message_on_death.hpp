#pragma once
// CreatureMessageOnDeath: beside a creature, tells the level's scripts on the bus that it started
// dying: channel `key`, text `message`, sent by this component.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class CreatureMessageOnDeath : public engine::Component {
public:
    std::string key;
    std::string message;

    // Publishes `message` on channel `key`; nothing without a bus in the scene.
    void SendMessage();

    static void DescribeFields(engine::Fields<CreatureMessageOnDeath> f) {
        f.add("key", &CreatureMessageOnDeath::key).add("message", &CreatureMessageOnDeath::message);
    }
    static void RegisterEntryPoints(engine::EntryPoints<CreatureMessageOnDeath> e) {
        e.add("SendMessage", &CreatureMessageOnDeath::SendMessage);
    }
};

}  // namespace game
