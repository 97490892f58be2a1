#pragma once
// LeafDrawing: leaves drawn with the leaf pencil. Each sample lands on the tree box under the pointer,
// a little toward the camera, and a stroke is cut where it enters or leaves a tree, so each piece
// belongs to one tree. Completed, the pieces on a tree whose trunk was touched add their length to
// the tree's leaves (and get a canopy fill behind them); every other piece wilts to brown and goes.
#include <memory>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "game/drawing/kinds/world_drawing.hpp"

namespace engine {
class Collider;
class Material;
class Mesh;
class SceneObject;
}  // namespace engine

namespace game {

class LeafTree;

class LeafDrawing : public WorldDrawing {
public:
    static const engine::Color kLeafColor;
    static const engine::Color kCanopyColor;
    static constexpr float kCanopyDepth = 0.025f;  // the canopy lies this far behind the leaves
    static constexpr float kWiltTime = 2;

    engine::Ref<engine::SceneObject> leafContainer;   // where strokes that left a tree go
    engine::Ref<engine::SceneObject> _lineParent;     // the object the stroke being drawn belongs to
    engine::Ref<engine::Collider> _lastCollider;      // the tree box of the previous sample
    std::vector<engine::Ref<LeafTree>> treesToCheck;  // trees whose trunk the strokes touched
    bool _lineHasParent = false;                      // the previous sample lay on a tree
    std::shared_ptr<engine::Mesh> canopy;
    std::shared_ptr<engine::Material> canopyMaterial;
    float canopyOffset = 0.2f;  // samples on a tree are moved this far toward the camera
    engine::Color _decayColor;

    LeafDrawing();

    // Green ribbons half a unit thick, cut per tree, cast on everything but trees, the interface and
    // the figure when no tree is under the pointer.
    void OnCreate() override;
    void UpdateLines() override;
    void CompleteCurrentLine() override;
    engine::Ref<Drawing> NewDrawingOfThisType() override;
    void Complete() override;
    bool GetNewPoint() override;
    void LineFromData() override;

    // A restored drawing given to `tree`: no split and no wilting, all of it counts.
    void CompleteAndAssignTree(LeafTree& tree);
    // A fan over the convex hull of every sample, just behind the leaves.
    void MakeCanopy();

private:
    // Starts a new stroke at the previous sample (moved onto the new depth when it differs by more
    // than `maxDepthStep`) running to `input`, both in the world.
    void CutStroke(const engine::Vector3& input, float maxDepthStep);
    void Wilt(Line& line);
    // The sample on a tree box under the pointer; false when there is none.
    bool PlaceOnTree(const engine::Ray& ray, engine::Vector3& input);
    void PlaceInAir(const engine::Ray& ray, const engine::Vector2& screen, engine::Vector3& input);
};

}  // namespace game
