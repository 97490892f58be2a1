#pragma once
// LoadMusic: the plain, unlayered case; loads "Music/<trackName>" into the first audio source on its
// object or its children, and starts it when that source plays as it is enabled.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class LoadMusic : public engine::Component {
public:
    std::string trackName;  // set by content

    void OnCreate() override;
};

}  // namespace game
