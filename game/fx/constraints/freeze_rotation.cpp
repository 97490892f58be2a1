/*
 * Captures the world rotation at start and writes it back every frame.
 */
#include "game/fx/constraints/freeze_rotation.hpp"

#include "engine/object/transform.hpp"

namespace game {

void FreezeRotation::OnStart() { rotation = transform().rotation(); }

void FreezeRotation::OnFrame() { transform().SetRotation(rotation); }

}  // namespace game
