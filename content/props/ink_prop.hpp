#pragma once
// Props of the stand-in levels drawn like the rest of the world: ink strokes from point lists, with
// an optional flat watercolour fill inside a closed outline.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace engine {
class SceneObject;
}

namespace content {

// An ink stroke through `points` (in `parent`'s local X-Y plane) as a child object of `parent`.
engine::SceneObject& AddInkStroke(engine::SceneObject& parent, const std::vector<engine::Vector3>& points,
                                  const engine::Color& ink, float thickness);
// A flat fill of the closed outline `points` (a fan from their centre), slightly behind the strokes.
engine::SceneObject& AddInkFill(engine::SceneObject& parent, const std::vector<engine::Vector3>& points,
                                const engine::Color& wash);
// A wobbly closed loop of `count` points around `center` with radii `rx`, `ry`; `seed` varies the wobble.
std::vector<engine::Vector3> WobblyLoop(engine::Vector3 center, float rx, float ry, int count, int seed);

}  // namespace content
