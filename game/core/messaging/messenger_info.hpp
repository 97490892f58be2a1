#pragma once
// A channel and a text set in the content, published by cutscene steps.
#include <string>

#include "engine/object/fields.hpp"

namespace game {

struct MessengerInfo {
    std::string key;      // the channel
    std::string message;  // the text to publish

    static void DescribeFields(engine::RecordFields<MessengerInfo> f) {
        f.add("key", &MessengerInfo::key).add("message", &MessengerInfo::message);
    }
};

}  // namespace game
