#pragma once
// Gives the mesh renderer's own material copy the texture "Art/<name>" when created. The name is
// textureNameOverride, or the material's own name when that is empty, so a material named after its
// picture needs no setting.
#include <string>

#include "engine/object/component.hpp"

namespace game {

class AssignTexture : public engine::Component {
public:
    std::string textureNameOverride;

    void OnCreate() override;
};

}  // namespace game
