/*
 * Turns pointer positions into leaf strokes on trees or in the air, and settles at the end which
 * of them count for a tree. Each sample tries the trees first and the rest of the world second,
 * and an open stroke is cut when its parent object changes, so that each piece belongs to one
 * parent. The parent is stamped on a stroke as it closes; Complete reads it to add the stroke's
 * length to a tree or to let the stroke wilt. Trees touched on the way wait in treesToCheck until
 * those lengths are summed.
 */
#include "game/drawn_items/leaves/leaf_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input.hpp"
#include "engine/math/geometry.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "game/core/layer_constants.hpp"
#include "game/drawing/drawing_manager.hpp"
#include "game/drawing/geometry/drawing_utilities.hpp"
#include "game/drawing/geometry/line.hpp"
#include "game/drawn_items/drawing_reactive.hpp"
#include "game/drawn_items/leaves/leaf_tree.hpp"
#include "game/records/olvex_colors.hpp"

namespace game {

using engine::Vector3;

namespace {

constexpr float kRayLength = 10000;
constexpr float kThickness = 0.5f;
// A cut point is carried onto the next stroke's depth only when the two differ by more than this:
// little between two trees, more from a tree into the air, where the ground may lie far behind.
constexpr float kTreeDepthStep = 0.01f;
constexpr float kAirDepthStep = 0.5f;
constexpr const char* kTreeBodyTag = "TreeBody";

// Strokes are told apart by this parent and not by the collider itself, so moving between two
// colliders under one parent does not cut the stroke.
engine::SceneObject* ParentOf(const engine::Collider& collider) { return collider.sceneObject().parent(); }

}  // namespace

const engine::Color LeafDrawing::kLeafColor{136 / 255.0f, 200 / 255.0f, 18 / 255.0f, 1};
const engine::Color LeafDrawing::kCanopyColor{156 / 255.0f, 230 / 255.0f, 38 / 255.0f, 1};

LeafDrawing::LeafDrawing() {
    drawingType = DrawingType::Leaf;
    splitMode = DrawingSplitMode::ByInteractable;
}

void LeafDrawing::OnCreate() {
    WorldDrawing::OnCreate();
    drawingType = DrawingType::Leaf;
    SetColor(kLeafColor);
    thickness = kThickness;
    if (DrawingManager::instance) leafContainer = DrawingManager::instance->leaves;
    // Trees are left out because PlaceOnTree casts its own ray at them; a tree it turned down must
    // not catch the air ray as well.
    _layerMask = engine::LayerMask(
        ~static_cast<uint32_t>(LayerMaskConstants::ScreenUI | LayerMaskConstants::IgnoreRaycast |
                               LayerMaskConstants::Trees | LayerMaskConstants::Stickman));
    _lineParent = sceneObject();
    splitMode = DrawingSplitMode::ByInteractable;
    canopyMaterial = std::make_shared<engine::Material>(_lineShader);
    canopyMaterial->SetColor(kCanopyColor);
    _decayColor = OlvexColors::Brown;
    _decayColor.a = 0.5f;
    _lineMeshType = LineMeshType::XYZ;
}

engine::Ref<Drawing> LeafDrawing::NewDrawingOfThisType() {
    return engine::Ref<Drawing>(world().CreateObject("leaf").Add<LeafDrawing>());
}

void LeafDrawing::UpdateLines() {
    if (canopy) {
        world().system<engine::Graphics>().DrawMesh(canopy, transform().localToWorldMatrix(), canopyMaterial,
                                                    sceneObject().layer);
    }
    Drawing::UpdateLines();
}

void LeafDrawing::CompleteCurrentLine() {
    // Must come before the base call, while the stroke is still the current one; Complete later
    // sorts the strokes by this object.
    if (_lineStarted && _currentLine) _currentLine->interactionObject = _lineParent;
    Drawing::CompleteCurrentLine();
}

// --- placing samples ---------------------------------------------------------------------------------

bool LeafDrawing::GetNewPoint() {
    if (!mainCamera) return false;
    const engine::Vector2 screen = world().system<engine::Input>().pointerPosition();
    const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
    Vector3 input;
    if (!PlaceOnTree(ray, input)) PlaceInAir(ray, screen, input);
    // Samples are kept in the drawing's local space, while both placing methods work in world
    // space.
    _inputPoint = transform().InverseTransformPoint(input);
    return true;
}

// Returns false, leaving input untouched, when no hit lies within one half width of its box's
// centre; GetNewPoint then places the sample in the air.
bool LeafDrawing::PlaceOnTree(const engine::Ray& ray, Vector3& input) {
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, kRayLength, engine::LayerMask(LayerMaskConstants::Trees));
    // d: how far from the box's centre the hit lies, in units of the box's half width.
    int best = -1, last = -1;
    float bestD = 0, lastD = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        const engine::Collider* collider = hits[i].collider.get();
        if (!collider) continue;
        const engine::Bounds b = collider->bounds();
        const float halfWidth = b.extents.x;
        // A box with no width would make the division below meaningless, so it is passed over.
        if (!(halfWidth > 0)) continue;
        const Vector3 off = hits[i].point - b.center;
        // This is a squared ratio: a hit 1 unit from the centre of a box with half width 2 gives
        // 0.25, and d < 1 means closer than the half width.
        const float d = engine::Dot(off, off) / (halfWidth * halfWidth);
        if (last < 0 && collider == _lastCollider.get()) {
            last = static_cast<int>(i);
            lastD = d;
        }
        if (d < 1 && (best < 0 || d < bestD)) {
            best = static_cast<int>(i);
            bestD = d;
        }
    }
    if (best < 0) return false;
    const engine::RaycastHit& hit = hits[static_cast<size_t>(last >= 0 && lastD > 2 * bestD ? last : best)];

    input = hit.point;
    // The shift comes before the cut, so CutStroke compares and joins the strokes at the depth
    // where the leaf will really lie.
    input.z -= canopyOffset;
    _lastCollider = hit.collider;
    engine::SceneObject* treeParent = ParentOf(*_lastCollider);
    // The cut has to run before _lineParent changes, since closing the old stroke stamps it with
    // the parent still held there. Without an open stroke and an earlier sample there is nothing
    // to join, and only the parent changes.
    if (_lineParent.get() != treeParent && _lineStarted && _lastInputPoint) CutStroke(input, kTreeDepthStep);
    _lineParent = treeParent;
    _lineHasParent = true;

    LeafTree* tree = _lastCollider->sceneObject().Get<LeafTree>();
    if (!tree) return true;
    // Once one leaf has touched the trunk, later samples on this tree skip the test. With a half
    // width of 2 and a tolerance of 0.25, a hit passes at or below the box's centre height and
    // within 0.5 of its middle.
    if (!tree->leavesOnTrunk) {
        const engine::Bounds b = _lastCollider->bounds();
        const bool onTrunk = hit.point.y <= b.center.y &&
                             std::fabs(hit.point.x - b.center.x) <= b.extents.x * tree->trunkTolerance;
        // Off the trunk the leaf is still drawn; the tree just does not count it.
        if (!onTrunk) return true;
    }
    // A tree is listed once however many samples land on it, so these samples lead to one glow
    // check and not one each.
    const bool listed = std::any_of(treesToCheck.begin(), treesToCheck.end(),
                                    [&](const engine::Ref<LeafTree>& t) { return t.get() == tree; });
    if (!listed) {
        tree->leavesOnTrunk = true;
        treesToCheck.emplace_back(tree);
    }
    return true;
}

void LeafDrawing::PlaceInAir(const engine::Ray& ray, const engine::Vector2& screen, Vector3& input) {
    engine::RaycastHit hit;
    // When the ray meets nothing, the sample falls back to the screen position unprojected at
    // depth 0.
    input = engine::Physics::Raycast(ray, hit, kRayLength, _layerMask)
                ? hit.point
                : mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Only the first air sample after a tree needs the change of parent; until a tree has been
    // touched, strokes keep the parent set in OnCreate.
    if (!_lineHasParent) return;
    _lastCollider.reset();
    engine::SceneObject* container = leafContainer.get();
    if (_lineParent.get() != container && _lineStarted && _lastInputPoint) CutStroke(input, kAirDepthStep);
    _lineParent = container;
    _lineHasParent = false;
}

// Ends the stroke at the previous sample and opens a new one from there to the new sample. Needs
// _lastInputPoint to be set, and input in world space; if no new line can be made, the old one is
// still closed.
void LeafDrawing::CutStroke(const Vector3& input, float maxDepthStep) {
    Vector3 previous = transform().TransformPoint(*_lastInputPoint);
    CompleteCurrentLine();
    if (!CreateNewLine(false)) return;
    if (std::fabs(previous.z - input.z) > maxDepthStep) {
        // Where the previous sample appears on screen, at the new depth: the two strokes still meet.
        const Vector3 onScreen = mainCamera->WorldToScreenPoint(previous);
        const engine::Ray ray = mainCamera->ScreenPointToRay({onScreen.x, onScreen.y});
        // The previous point slides along its view ray to the new z: from origin z -10 with
        // direction z 0.5 to z 0 takes 20 units. A ray almost parallel to that plane has no usable
        // crossing, so the point keeps its old depth.
        if (std::fabs(ray.direction.z) > 1e-6f) {
            previous = ray.origin + ray.direction * ((input.z - ray.origin.z) / ray.direction.z);
        }
    }
    const Vector3 start = transform().InverseTransformPoint(previous);
    _currentLine->AddSinglePoint(start);
    _currentLine->AddSegment(start, transform().InverseTransformPoint(input));
}

// --- completion ---------------------------------------------------------------------------------------

void LeafDrawing::Wilt(Line& line) { line.Die(LineDeaths::None, _decayColor, kWiltTime, 0, std::nullopt); }

void LeafDrawing::Complete() {
    Drawing::Complete();
    bool canopyWanted = false;
    // The loop walks a copy, so a change to lines while a stroke wilts or an object reacts cannot
    // upset it.
    for (const auto& line : std::vector<std::shared_ptr<Line>>(lines)) {
        engine::SceneObject* on = line->interactionObject.get();
        if (!on || !on->CompareTag(kTreeBodyTag)) {
            if (on) DrawingReactive::Offer(*on, DrawingType::Leaf, &sceneObject());
            Wilt(*line);
            continue;
        }
        // A tree body without its tree is scenery: the leaves wilt there as in the air.
        LeafTree* tree = on->GetInChildren<LeafTree>(true);
        if (tree && tree->leavesOnTrunk) {
            tree->leafLength += line->length;
            canopyWanted = tree->needsCanopy;
        } else {
            Wilt(*line);
        }
    }
    if (canopyWanted) MakeCanopy();
    // The list is moved out first, so the glow checks cannot disturb the loop if they touch
    // treesToCheck. They come after the loop above because leafLength is complete only then.
    const std::vector<engine::Ref<LeafTree>> trees = std::move(treesToCheck);
    treesToCheck.clear();
    for (const auto& tree : trees) {
        if (tree) tree->CheckForGlow(false);
    }
}

// Builds one mesh from the outline of all the strokes together, centred on the middle of its
// bounding box: corners (0, 0) and (4, 2) give (2, 1). With fewer than two points, before or after
// the hull step, the canopy stays as it was.
void LeafDrawing::MakeCanopy() {
    std::vector<Vector3> hull;
    for (const auto& line : lines)
        hull.insert(hull.end(), line->abstractPoints.begin(), line->abstractPoints.end());
    if (hull.size() < 2) return;
    DrawingUtilities::ConvexHull2d(hull);
    if (hull.size() < 2) return;
    Vector3 lo = hull.front(), hi = hull.front();
    for (const Vector3& p : hull) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    canopy = DrawingUtilities::MeshFromPoints((lo + hi) * 0.5f, hull, {0, 0, kCanopyDepth});
}

// Expects the drawing to be parented already, as the tree is searched for beneath that parent;
// with no parent or no tree, no length is counted.
void LeafDrawing::LineFromData() {
    engine::SceneObject* parent = sceneObject().parent();
    _lineParent = parent;
    if (!parent || !_currentLine) return;
    if (LeafTree* tree = parent->GetInChildren<LeafTree>(true)) {
        tree->leafLength += _currentLine->length;
        treesToCheck.emplace_back(tree);
    }
}

// Finishes the drawing for a given tree without going through Complete: every stroke counts, none
// wilts and no object is offered the leaves. Lengths are added before the glow check, and the
// drawing then moves under the tree's own parent, which is where LineFromData looks for a tree.
void LeafDrawing::CompleteAndAssignTree(LeafTree& tree) {
    completed = true;
    FindExtents();
    tree.leavesOnTrunk = true;
    for (const auto& line : lines) tree.leafLength += line->length;
    if (tree.needsCanopy) MakeCanopy();
    tree.CheckForGlow(true);
    transform().SetParent(tree.transform().parent(), true);
}

}  // namespace game
