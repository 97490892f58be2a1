#pragma once
// What the figures and the path finder ask of the liquids. The liquids live above the figures, so
// this side declares the questions; the scene's liquids answer them by deriving from this class and
// offer themselves to the world while they live (ask with engine::Ask<LiquidQueries>()).
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace game {

class Stickman;

class LiquidQueries : public engine::Component {
public:
    // Whether the figure is in a liquid; the liquids may act on it (drown it, slow it).
    virtual bool CheckCollision(Stickman& stickman) = 0;
    // Whether `point` lies in water; `tolerance` is how much water the liquid mask must show there.
    virtual bool IsWater(engine::Vector3 point, float tolerance) = 0;
    // Whether water lies within `distance` of `point`.
    virtual bool IsAdjacentToWater(engine::Vector3 point, float distance) = 0;
    // Something changed what the mask shows: the liquids read it again after `delay` seconds.
    virtual void RequestBoundsUpdate(float delay, bool forced) = 0;
};

}  // namespace game
