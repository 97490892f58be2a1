#pragma once
// What the drawing manager asks of the figures and the camera above it. The player figure, the
// friend figure of the final fight and the game camera implement these and offer themselves to the
// world while they live; with nobody there the scene is played without that figure (or camera).
#include "engine/math/vector.hpp"

namespace game {

class ITool;
class StickmanDrawing;

class DrawingPlayer {
public:
    // The body the figure wears, null without one.
    virtual StickmanDrawing* wornBody() const = 0;
    virtual void WearBody(StickmanDrawing& body) = 0;
    virtual void SetMovementEnabled(bool enabled) = 0;
    virtual bool figureDead() const = 0;
    virtual void PlaceAt(const engine::Vector3& position) = 0;
    virtual void EnableGravity() = 0;
    // `removeOld`: the drawn tool in hand goes.
    virtual void EquipTool(ITool* tool, bool removeOld) = 0;
    virtual void UnequipTool(bool remove) = 0;
    virtual ITool* toolInHand() const = 0;

protected:
    ~DrawingPlayer() = default;
};

class DrawingFriend {
public:
    // Its body was left behind as a loose object.
    virtual bool bodyDropped() const = 0;
    virtual bool hasBody() const = 0;
    virtual void WearBody(StickmanDrawing& body) = 0;
    // The figure turns its new body evil.
    virtual void MakeEvil() = 0;

protected:
    ~DrawingFriend() = default;
};

class DrawingCamera {
public:
    // The intro's camera, before its opening animation.
    virtual void SetupIntro() = 0;
    // A perspective preset, placed behind the player.
    virtual void SetPreset(int preset) = 0;
    // A cinematic forbids drawing in the world.
    virtual bool drawingPrevented() const = 0;
    // The camera changed its projection or clip planes since the draw-on-top camera last copied them.
    virtual bool projectionChanged() const = 0;
    virtual void ClearProjectionChange() = 0;

protected:
    ~DrawingCamera() = default;
};

}  // namespace game
