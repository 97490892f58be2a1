#pragma once
// Puts the object's animator into a chosen state as the object is created, so a copy of a shared
// template starts in its own pose.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class AnimatorSetStateOnAwake : public engine::Component {
public:
    std::string stateName;

    void OnCreate() override;
};

}  // namespace game
