/*
 * Measures a finished tool drawing and handles it in the hand. Completion finds the grip vertex,
 * the power, the main colour and the master flag, all from the strokes and the object's name.
 * SetHand later uses the grip to place the tool, and PlayInteractAnimation uses the power, through
 * toolSpeed, to time the swing. Kinds change the outcome through the protected limits and the
 * virtual methods.
 */
#include "game/drawing/kinds/tool_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/animator.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "game/drawing/geometry/distortion.hpp"
#include "game/drawing/geometry/line.hpp"

namespace game {

void ToolDrawing::LoadDistortion() {
    engine::SceneObject* rig = world().Instantiate(kToolDistortionPath, &transform());
    // Without a template the tool goes on with no rig; the swing code checks for that.
    if (!rig) {
        engine::Log::Warning(std::string("No tool rig template at ") + kToolDistortionPath);
        return;
    }
    rig->transform().SetLocalPosition({0, 0, 0});
    distortion = rig->Get<Distortion>();
}

void ToolDrawing::FindExtents() {
    CanvasDrawing::FindExtents();
    size = (xMax - xMin) * (yMax - yMin);
}

void ToolDrawing::Complete() {
    CanvasDrawing::Complete();
    FindHandle();
    _toolPower = SetPower();
    FindColor();
    _masterTool = IsMasterName(name());
}

namespace {

// The first stroke's mesh, which the grip search starts from; none when it has no vertices.
const engine::Mesh* FirstMeshWithVertices(const std::vector<std::shared_ptr<Line>>& lines) {
    if (lines.empty() || !lines.front()->mesh || lines.front()->mesh->vertices().empty()) return nullptr;
    return lines.front()->mesh.get();
}

}  // namespace

bool ToolDrawing::HasStrokeVertices() const { return FirstMeshWithVertices(lines) != nullptr; }

void ToolDrawing::FindHandle() {
    const engine::Mesh* first = FirstMeshWithVertices(lines);
    if (!first) {
        // Nothing drawn to hold: the grip is the tool's origin.
        handlePoint = engine::Vector3(0.0f);
        return;
    }
    // With xMin -1, width 4 and an origin fraction of 0.5, the target x is -1 + 4 * 0.5 = 1.
    const engine::Vector2 t(xMin + width * _handleOrigin.x, yMin + height * _handleOrigin.y);
    handlePoint = first->vertices().front();
    for (const auto& line : lines) {
        if (!line->mesh) continue;
        for (const engine::Vector3& v : line->mesh->vertices()) {
            // A vertex replaces the current one only when it is nearer on both axes, so one that
            // gains on a single axis is passed over.
            if (std::abs(v.x - t.x) < std::abs(handlePoint.x - t.x) &&
                std::abs(v.y - t.y) < std::abs(handlePoint.y - t.y)) {
                handlePoint = v;
            }
        }
    }
    handlePoint.z += 0.5f;
}

float ToolDrawing::SetPower() {
    if (!HasStrokeVertices()) return _minPower;
    // With the default limits, an area of 24 gives 24 / 8 = 3.
    return std::clamp(size / _powerMod, _minPower, _maxPower);
}

void ToolDrawing::FindColor() {
    std::map<OlvexColor, float> totals;
    float best = 0;
    for (const auto& line : lines) {
        const OlvexColor color = OlvexColors::GetEnumFromColor(line->originalColor());
        const float total = totals[color] += line->length;
        // Compares running totals strictly, so on a tie the colour that got there first stays.
        if (total > best) {
            best = total;
            _toolColor = color;
        }
    }
}

float ToolDrawing::toolSpeed() {
    // Guards the division below. With the default limits power 3 gives 4.5 / 3 = 1.5, and power 1
    // gives 4.5, cut to 3.
    if (_toolPower <= 0) return _maxSpeed;
    return std::clamp((_maxPower + _minPower) * 0.5f / _toolPower, _minSpeed, _maxSpeed);
}

void ToolDrawing::PlayInteractAnimation() {
    if (!distortion || !distortion->animator) return;
    distortion->animator->speed = toolSpeed();
    if (const char* state = SwingState()) distortion->animator->Play(state, 0, 0);
}

void ToolDrawing::SetHand(Hand newHand, engine::Transform* handTransform) {
    // Hand::None keeps the hand used last.
    if (newHand != Hand::None) hand = newHand;
    carried = true;
    transform().SetParent(handTransform, true);
    engine::Vector3 scale = transform().localScale();
    // A negative x scale mirrors the tool for the left hand.
    if ((hand == Hand::Right) != (scale.x > 0)) {
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
    transform().SetLocalRotation(engine::Quat::Identity());
    // Shifts the tool so its grip lands on the hand; a mirrored tool has its grip on the other
    // side, so x keeps its sign.
    transform().SetLocalPosition(
        scale.x > 0 ? -handlePoint : engine::Vector3(handlePoint.x, -handlePoint.y, -handlePoint.z));
}

}  // namespace game
