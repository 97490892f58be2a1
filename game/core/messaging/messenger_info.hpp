#pragma once
// A channel and a text set in the content, published by cutscene steps.
#include <string>

namespace game {

struct MessengerInfo {
    std::string key;      // the channel
    std::string message;  // the text to publish
};

}  // namespace game
