/*
 * Sets up the sword tool, with its own limits and its own rules for power and speed. Completing
 * the drawing stores the power from SetPower, and toolSpeed later turns it into a swing speed.
 */
#include "game/drawing/kinds/sword_drawing.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/localization.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

SwordDrawing::SwordDrawing() {
    drawingType = DrawingType::Sword;
    _toolType = ToolType::Sword;
    // Mid-width, just above the bottom edge.
    _handleOrigin = {0.5f, 0.025f, 0};
    _minSpeed = 1;
    _maxSpeed = 5;
    _minPower = 0.25f;
    _maxPower = 4;
}

void SwordDrawing::OnStart() {
    ToolDrawing::OnStart();
    _lineColor = OlvexColors::Gray;
}

engine::Ref<Drawing> SwordDrawing::NewDrawingOfThisType() {
    engine::SceneObject& piece = world().CreateObject(engine::Localization::Of(world()).Get("Sword"));
    return engine::Ref<Drawing>(piece.Add<SwordDrawing>());
}

// A blade counts its length fully and its width by half.
float SwordDrawing::SetPower() {
    // A blade 6 high and 1 wide gives 6.5 / 3.25 = 2.
    if (!HasStrokeVertices()) return _minPower;
    return std::clamp(((yMax - yMin) + (xMax - xMin) * 0.5f) / 3.25f, _minPower, _maxPower);
}

// Heavier swords swing slower; the rig plays the swing at the same speed.
float SwordDrawing::toolSpeed() {
    // Falls in a straight line with power: power 2 gives 5 - 2 * 1.25 = 2.5, and power 4 gives 0,
    // which is raised to the minimum of 1.
    const float speed = std::clamp(_maxSpeed - _toolPower * (_maxSpeed / _maxPower), _minSpeed, _maxSpeed);
    if (distortion && distortion->animator) distortion->animator->speed = speed;
    return speed;
}

bool SwordDrawing::IsMasterName(const std::string& name) const { return name == MasterName(ToolType::Sword); }

}  // namespace game
