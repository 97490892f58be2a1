#pragma once
// ITool: what a figure needs of the thing in its hand (a drawn tool, a carried object). The figure
// reads the kind, power and colour for a hit, puts the tool into the acting hand and starts the
// tool's own swing when it acts. It lies here, below the figures, because the drawn tools that
// implement it are drawing kinds.
#include "game/records/enums.hpp"
#include "game/records/olvex_colors.hpp"

namespace engine {
class Transform;
}

namespace game {

class ITool {
public:
    virtual ~ITool() = default;

    // A master tool skips the colour check of the objects it hits.
    virtual bool masterTool() const = 0;
    virtual void SetMasterTool(bool value) = 0;
    virtual ToolType toolType() const = 0;
    virtual void SetToolType(ToolType value) = 0;
    // The colour the hit objects compare with their own.
    virtual OlvexColor toolColor() const = 0;
    virtual void SetToolColor(OlvexColor value) = 0;
    // The strength passed to the hit object.
    virtual float toolPower() const = 0;
    virtual void SetToolPower(float value) = 0;
    // The animator speed of chop and attack actions; reading it may also set the tool's own swing speed.
    virtual float toolSpeed() = 0;
    virtual void PlayInteractAnimation() = 0;
    // Attaches the tool to a hand point of the body; Hand::None keeps the hand it had.
    virtual void SetHand(Hand hand, engine::Transform* handTransform) = 0;
    // The figure is done with the tool: a drawn tool removes itself; a carried object decides for
    // itself what becomes of it, so nothing happens here by default.
    virtual void RemoveIfDrawn() {}
};

}  // namespace game
