#pragma once
// The liquids of the figure walk level: a pond the figure cannot walk into and an ink puddle that
// hurts it, both read from a mask that a camera looking straight down paints. Once the rock is
// broken the figure crosses the ink and heads for the pond, where it stops at the edge.
namespace engine {
class Scene;
}

namespace game {
class InteractableDestructable;
class Stickman;
}  // namespace game

namespace content {

void BuildFigureWalkLiquids(engine::Scene& scene, game::Stickman* figure,
                            game::InteractableDestructable* rock);

}  // namespace content
