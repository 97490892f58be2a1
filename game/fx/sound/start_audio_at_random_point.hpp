#pragma once
// StartAudioAtRandomPoint: starts the looping source on its object at a random point of its clip, so
// copies of one object do not sound in unison.
#include "engine/object/component.hpp"

namespace game {

class StartAudioAtRandomPoint : public engine::Component {
public:
    void OnStart() override;
};

}  // namespace game
