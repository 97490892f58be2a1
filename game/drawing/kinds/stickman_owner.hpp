#pragma once
// StickmanOwner: what a stickman drawing asks of the figure that wears it. The figures live above the
// drawings, so they derive from this and the drawing calls them through it once it has fitted itself.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"

namespace game {

class StickmanOwner : public engine::Component {
public:
    // Sizes the figure's collider and feet marker from the fitted body's scale.
    virtual void SetColliderSize(const engine::Vector3& scale) = 0;
    // The body finished fitting: the figure fits its shadow to it.
    virtual void AdaptToStickman() = 0;
    // Whether a picture body tilts back when it loads.
    virtual bool TiltsImageBody() const { return false; }
};

}  // namespace game
