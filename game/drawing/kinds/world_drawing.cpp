/*
 * Gives two families of level drawings their behaviour. The first sets up crossed ribbon strokes
 * and switches to flat ones while a saved drawing loads. The second takes points on a sheet in
 * front of the camera and, on completion, moves its origin to its bottom centre, casts a ray
 * through that point to find where it lands, and rescales itself to look as wide as before. The
 * width must be measured before the move, and the centring must come before both.
 */
#include "game/drawing/kinds/world_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/fx/constraints/billboard.hpp"

namespace game {

// --- world drawings --------------------------------------------------------------------------------

void WorldDrawing::OnCreate() {
    Drawing::OnCreate();
    _lineMeshType = LineMeshType::XYZ;
    zSpacing = 0.5f;
}

bool WorldDrawing::LoadDrawing(const DrawingData& drawingData, bool skipComplete) {
    const DrawingSplitMode split = splitMode;
    // Splitting is off during the base load; the kind's own mode returns once that succeeds.
    splitMode = DrawingSplitMode::None;
    // Restored strokes are flat ribbons with a single cap disc.
    if (_lineMeshType == LineMeshType::XYZ) _lineMeshType = LineMeshType::XY;
    if (!Drawing::LoadDrawing(drawingData, skipComplete)) return false;
    splitMode = split;
    _lineMeshType = LineMeshType::XYZ;
    return true;
}

// --- adaptive drawings -----------------------------------------------------------------------------

namespace {
// Below this many pixels a drawing has no width on screen to keep.
constexpr float kMinScreenWidth = 1e-3f;
// The reach of the drop ray; surfaces farther away count as a miss.
constexpr float kDropDistance = 10000;
}  // namespace

void AdaptiveDrawing::OnCreate() {
    Drawing::OnCreate();
    _layerMask = engine::LayerMask(LayerMaskConstants::Terrain);
}

void AdaptiveDrawing::OnStart() {
    Drawing::OnStart();
    splitMode = DrawingSplitMode::LineAABB;
    thickness = 0.5f;
}

bool AdaptiveDrawing::GetNewPoint() {
    if (!mainCamera) return false;
    const engine::Vector2 screen = world().system<engine::Input>().pointerPosition();
    // The third component is the distance from the camera at which the pointer is placed.
    const engine::Vector3 onSheet = mainCamera->ScreenToWorldPoint({screen.x, screen.y, kSheetDepth});
    _inputPoint = transform().InverseTransformPoint(onSheet);
    return true;
}

void AdaptiveDrawing::CenterTransform() {
    if (lines.empty() || lines.front()->originalVertices.empty()) return;
    // Any stroke vertex will do as a start; the loop widens the x range and lowers the pivot from
    // there.
    engine::Vector3 pivot = lines.front()->originalVertices.front();
    float minX = pivot.x, maxX = pivot.x, lowest = pivot.y;
    for (const auto& line : lines) {
        if (!line->mesh) continue;
        for (const engine::Vector3& v : line->mesh->vertices()) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            // The lowest vertex gives both y and z, so the pivot keeps the depth of the point that
            // will touch the ground.
            if (v.y < lowest) {
                lowest = v.y;
                pivot.y = v.y;
                pivot.z = v.z;
            }
        }
    }
    pivot.x = (minX + maxX) * 0.5f;
    // Moving the strokes back by the pivot and the transform onto it cancel out, provided the
    // drawing sat at the origin without rotation or scale. The extents shift along: with x from 2
    // to 6 the pivot is 4 and the range becomes -2 to 2.
    for (const auto& line : lines) line->TransposeMesh(-pivot);
    transform().SetPosition(pivot);
    xMin -= pivot.x;
    xMax -= pivot.x;
    yMin -= pivot.y;
    yMax -= pivot.y;
    pivotVertex = pivot;
}

float AdaptiveDrawing::ScreenWidthNow() const {
    const engine::Vector3 right = mainCamera->WorldToScreenPoint(transform().TransformPoint({xMax, yMax, 0}));
    const engine::Vector3 left = mainCamera->WorldToScreenPoint(transform().TransformPoint({xMin, yMin, 0}));
    // Written as a negated test so that a NaN depth also gives 0.
    if (!(right.z > 0 && left.z > 0)) return 0;
    return right.x - left.x;
}

void AdaptiveDrawing::Complete() {
    Drawing::Complete();
    if (lines.empty() || lines.front()->originalVertices.empty()) return;
    CenterTransform();
    // Without a camera the drawing stays where it was drawn, only centred.
    if (!mainCamera) return;
    worldPoint = transform().position();
    const engine::Vector3 screenPoint = mainCamera->WorldToScreenPoint(worldPoint);
    screenWidth = ScreenWidthNow();

    const engine::Vector3 target = GetProjectedPosition(screenPoint);
    // GetProjectedPosition adds the height offset to worldPoint, so the move is counted from the
    // shifted point, and a ray that misses with no ray offset gives no move.
    transform().SetPosition(transform().position() + (target - worldPoint));

    // A drawing with no width on screen, or dropped behind the camera, keeps its scale rather than
    // take an infinite one.
    const float newWidth = ScreenWidthNow();
    if (newWidth > kMinScreenWidth && std::isfinite(screenWidth / newWidth)) {
        // A drawing 120 pixels wide before the drop and 60 after it is scaled by 2.
        transform().SetLocalScale(transform().localScale() * (screenWidth / newWidth));
    }
    const float pitch = mainCamera->transform().eulerAngles().x;
    sceneObject().AddWith<Billboard>([&](Billboard& b) { b.xRotationOffset = pitch; });
}

engine::Vector3 AdaptiveDrawing::GetProjectedPosition(engine::Vector3 screenPoint) {
    engine::Vector3 offset{0.0f};
    if (heightOffset != 0) {
        // The pitch is in degrees and sin and cos need radians. At pitch 30 a heightOffset of 2
        // gives the offset (0, -1, -1.73).
        const float pitch = mainCamera->transform().eulerAngles().x * 3.1415927f / 180.0f;
        offset = engine::Vector3(0, std::sin(pitch), std::cos(pitch)) * -heightOffset;
        worldPoint += offset;
    }
    engine::Ray ray = mainCamera->ScreenPointToRay({screenPoint.x, screenPoint.y});
    // The ray starts from the same offset as worldPoint, keeping the two in line.
    ray.origin += offset;
    engine::RaycastHit hit;
    // A miss falls back on worldPoint, offset included.
    engine::Vector3 point =
        engine::Physics::Raycast(ray, hit, kDropDistance, _layerMask) ? hit.point : worldPoint;
    // Normalized gives zero for a point on the origin itself: it stays put.
    if (_rayOffset != 0) point += engine::Normalized(ray.origin - point) * _rayOffset;
    return point;
}

}  // namespace game
