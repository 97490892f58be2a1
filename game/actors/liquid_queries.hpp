#pragma once
// What the figures and the path finder ask of the liquids. The liquids live above the figures, so
// this side declares the questions and the liquids answer them by deriving from this class; the
// singleton is set while a liquids object exists and reads as empty otherwise.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class Stickman;

class LiquidQueries : public engine::Component {
public:
    static engine::Ref<LiquidQueries> instance;

    // Whether the figure is in a liquid; the liquids may act on it (drown it, slow it).
    virtual bool CheckCollision(Stickman& stickman) = 0;
    // Whether `point` lies in water; `tolerance` is how much water the liquid mask must show there.
    virtual bool IsWater(engine::Vector3 point, float tolerance) = 0;
    // Whether water lies within `distance` of `point`.
    virtual bool IsAdjacentToWater(engine::Vector3 point, float distance) = 0;
};

}  // namespace game
