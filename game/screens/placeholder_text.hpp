#pragma once
// PlaceholderText: a word standing in the world that must read as ink, whatever colour it was made
// in: its text turns black on its first frame.
#include "engine/object/component.hpp"

namespace game {

class PlaceholderText : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
