#pragma once
// Lets an animation event publish the event's text on a bus channel, with this component as sender.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"

namespace game {

class AnimatorMessage : public engine::Component {
public:
    std::string key;  // the bus channel

    void FireMessage(std::string message);

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorMessage> e) {
        e.add("FireMessage", &AnimatorMessage::FireMessage);
    }
};

}  // namespace game
