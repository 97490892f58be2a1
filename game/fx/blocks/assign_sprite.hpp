#pragma once
// Gives the sprite renderer on its object the picture "Art/<spriteName>" when created; a name the
// loader does not know leaves the renderer without a sprite.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class AssignSprite : public engine::Component {
public:
    std::string spriteName;

    void OnCreate() override;
};

}  // namespace game
