#pragma once
// Gives the interface sprite on its object the atlas stored as the template "Atlases/<atlasName>"
// when created; an atlas the loader does not know leaves the sprite without one.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class AssignAtlas : public engine::Component {
public:
    std::string atlasName;

    void OnCreate() override;
};

}  // namespace game
