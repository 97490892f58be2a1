#pragma once
// ToolDrawing: a tool drawn on the canvas and held by the figure. Its size decides its power, its
// power how fast it swings, the colour drawn longest which coloured objects it works on, and a master
// name lets it work on every colour. The kinds set the grip, the limits and the swing.
#include <string>

#include "game/drawing/i_tool.hpp"
#include "game/drawing/kinds/canvas_drawing.hpp"

namespace game {

class ToolDrawing : public CanvasDrawing, public ITool {
public:
    static constexpr const char* kToolDistortionPath = "Prefabs/ToolDistortion";

    bool carried = false;  // put in a hand
    Hand hand = Hand::Right;
    engine::Vector3 handlePoint{0.0f};  // the stroke vertex gripped, in local space, z raised by 0.5
    float size = 0;                     // width x height of the extents

    void Complete() override;
    void FindExtents() override;
    void LoadDistortion() override;

    // --- the held tool ------------------------------------------------------------------------------
    bool masterTool() const override { return _masterTool; }
    void SetMasterTool(bool value) override { _masterTool = value; }
    ToolType toolType() const override { return _toolType; }
    void SetToolType(ToolType value) override { _toolType = value; }
    OlvexColor toolColor() const override { return _toolColor; }
    void SetToolColor(OlvexColor value) override { _toolColor = value; }
    float toolPower() const override { return _toolPower; }
    void SetToolPower(float value) override { _toolPower = value; }
    float toolSpeed() override;
    void PlayInteractAnimation() override;
    void SetHand(Hand newHand, engine::Transform* handTransform) override;
    void RemoveIfDrawn() override { Remove(); }

    // The power its size gives, within the kind's limits.
    virtual float SetPower();
    // Whether `name` is a master name of this kind.
    virtual bool IsMasterName(const std::string& name) const = 0;

    // The master name of a sword or a key: the master prefix and the kind's name.
    static std::string MasterName(ToolType type) { return "Master " + ToString(type); }

protected:
    // Whether any stroke has mesh vertices to measure; a tool without gets the least power.
    bool HasStrokeVertices() const;
    // The rig's swing state; empty for a tool without a swing.
    virtual const char* SwingState() const { return nullptr; }
    void FindHandle();
    void FindColor();

    bool _masterTool = false;
    ToolType _toolType = ToolType::None;
    OlvexColor _toolColor = OlvexColor::None;
    float _toolPower = 0;
    // Where the hand grips, as fractions of the width and height from the lower-left corner.
    engine::Vector3 _handleOrigin{0.0f};
    float _minSpeed = 0.33f, _maxSpeed = 3;
    float _minPower = 1, _maxPower = 8;
    float _powerMod = 8;  // size per unit of power
};

}  // namespace game
