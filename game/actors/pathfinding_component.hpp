#pragma once
// PathfindingComponent: finds a way for a figure around obstacles and water. Every request lays a
// fresh square grid on the horizontal plane through the figure, grows it a row or column at a time
// as the search reaches its edge, and runs a best-first search ordered by path length plus
// straight-line distance; the first node to reach a grid point stays its parent. Physics queries
// (and the liquids, when the scene has them) decide which points and steps are free. The answer
// starts at the figure, ends exactly at the target, and has the straight runs folded away.
#include <deque>
#include <optional>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/layer_mask.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// One grid point of a request. Indices are whole numbers; the start node is (0, 0), which as a
// parent index also means "reached from the start".
class Node {
public:
    engine::Vector3 worldPosition{0.0f};
    engine::Vector2 listIndex{0.0f};
    engine::Vector2 parentIndex{0.0f};
    bool discovered = false;
    bool explored = false;
    float h = 0;  // straight-line distance to the request's target, fixed when the node is made
    float g = 0;  // length of the path from the start

    Node(engine::Vector2 listPos, engine::Vector3 worldPos, engine::Vector3 goalPoint);

    float f() const { return g + h; }
    // Takes `n` as parent when that gives this node its first or a shorter path, unless this node
    // is already closed. Always answers false.
    bool SetParentNode(const Node& n);
    float GetCostFromNode(const Node& n) const;
};

class PathfindingComponent : public engine::Component {
public:
    float gridStep = 1;  // grid spacing along x and z; also how near the goal counts as reached
    engine::LayerMask collisionMask;
    engine::Ref<engine::Collider> collisionBounds;  // its size gives the clearance
    int calculationLimit = 100;                     // node explorations per request
    float toleranceModifier = 0;                    // extra clearance; half of it widens the water check
    engine::Ref<engine::Transform> numberText;      // kept for the content; unused
    engine::Ref<engine::Collider> collider;         // the figure's own collider, never an obstacle

    void OnEnable() override;

    // Way points from the figure's position to `target`, in walking order, or none when no path
    // was found within `calculationLimit` explorations. Nothing is logged either way.
    std::optional<std::deque<engine::Vector3>> GetPath(engine::Vector3 target);

    // What the last request left behind, for tests and tools.
    int exploreCounter() const { return _exploreCounter; }
    float collisionRadius() const { return _collisionRadius; }
    float collisionHeight() const { return _collisionHeight; }
    const std::vector<engine::Vector3>& movePoints() const { return _movePoints; }

private:
    void SetUp();
    void ExploreNextNode();
    void ExploreNode(Node& n);
    // The eight grid neighbours of `n` (the grid grows to hold them) that are not yet discovered
    // and that a step from `n` reaches; the start reaches all of them unchecked.
    std::vector<Node*> GetNeighbors(const Node& n);
    Node& NodeAtIndex(int x, int y);
    Node& NodeAtIndex(engine::Vector2 index);
    // The node's place in `_pool`, growing the grid to hold the index first.
    int PlaceAtIndex(int x, int y);
    int PlaceAtIndex(engine::Vector2 index);
    void Expand(int direction);
    // Makes a node for the current request and answers its place in `_pool`.
    int NewNode(engine::Vector2 index);
    void BuildPath();
    void SimplifyMovementList();

    bool CheckCollisionAtPoint(engine::Vector3 p) const;
    bool CheckCollisionAtPoint(const Node& n) const { return CheckCollisionAtPoint(n.worldPosition); }
    bool CheckCollisionBetweenPoints(engine::Vector3 a, engine::Vector3 b) const;
    bool CheckCollisionBetweenPoints(const Node& a, const Node& b) const {
        return CheckCollisionBetweenPoints(a.worldPosition, b.worldPosition);
    }
    bool CheckCollisionFromRay(const engine::Ray& ray, float distance) const;
    bool IsBlocker(const engine::Collider* c) const;
    float WaterDistanceAtPoint() const;

    std::vector<engine::Vector3> _movePoints;
    float _collisionRadius = 1;
    float _collisionHeight = 1;
    engine::Vector3 _target{0.0f};
    bool _foundPath = false;
    bool _foundResult = false;
    engine::Vector3 _startPosition{0.0f};
    std::vector<engine::Vector2> _openIndices;
    engine::Vector2 _indexOffset{0.0f};
    // Columns by ascending x index, each holding its nodes by ascending z index, as places in
    // `_pool`: the pool keeps nodes where they are while the grid grows around them, and places
    // stay right when the component is copied.
    std::vector<std::vector<int>> _nodes;
    std::deque<Node> _pool;
    int _goalNode = -1;
    int _exploreCounter = 0;
    bool _setUp = false;
};

}  // namespace game
