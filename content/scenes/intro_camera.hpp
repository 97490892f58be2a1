#pragma once
// The intro's camera: set up for the intro while the first figure is drawn, it opens close on the
// finished figure, pulls back to where it follows the player, and hands itself over to the player.
#include "engine/math/vector.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace content {

// `figureAt` is where the drawn figure stands when the canvas closes.
void AddIntroCameraOpening(engine::Camera& camera, engine::Vector3 figureAt);

}  // namespace content
