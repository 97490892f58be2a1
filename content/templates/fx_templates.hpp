#pragma once
// The effect templates ("Prefabs/FX/Alert", ".../Bite", ".../Claw", ".../Hit", ".../Slash"): an
// FXObject root whose "Sprite" child holds an ink picture and an animator that pops it in, holds it
// and shrinks it away each time the child is switched on.
#include <string>

#include "game/fx/fx_type.hpp"

namespace engine {
class World;
}

namespace content {

std::string FXTemplatePath(game::FXType type);
void RegisterFXTemplates(engine::World& world);

}  // namespace content
