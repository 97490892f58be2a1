/*
 * Runs a best-first grid search from the figure to a target and turns the result into way points.
 * GetPath resets the request state, then calls ExploreNextNode until a result is flagged or the
 * limit is spent; ExploreNode closes one node and opens its free neighbours. Nodes live in `_pool`
 * and are found by grid index through PlaceAtIndex, which grows `_nodes` on demand. SetUp measures
 * the body beforehand, and the physics tests use its radius.
 */
#include "game/actors/pathfinding_component.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/world.hpp"
#include "game/actors/liquid_queries.hpp"

namespace game {

namespace {
// Water this far around either end or the middle of a step blocks it.
constexpr float kStepWaterDistance = 4.0f;
// The point test sweeps down from this high above the point.
constexpr float kPointTestHeight = 5.0f;
// Neighbour order: the four straight steps, then the four diagonals.
constexpr int kNeighbourOffsets[8][2] = {{-1, 0}, {0, 1}, {1, 0},  {0, -1},
                                         {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
const engine::Vector2 kStartIndex{0.0f, 0.0f};
}  // namespace

Node::Node(engine::Vector2 listPos, engine::Vector3 worldPos, engine::Vector3 goalPoint)
    : worldPosition(worldPos), listIndex(listPos), h(engine::Distance(worldPos, goalPoint)) {}

// With a grid step of 1, a node reached diagonally from a parent with g 2 gets a g of about 3.41;
// a straight step gives 3.
bool Node::SetParentNode(const Node& n) {
    if (explored) return false;
    float candidate = n.g + GetCostFromNode(n);
    if (discovered && g != 0 && candidate >= g) return false;
    g = candidate;
    parentIndex = n.listIndex;
    discovered = true;
    return false;
}

float Node::GetCostFromNode(const Node& n) const { return engine::Distance(worldPosition, n.worldPosition); }

void PathfindingComponent::OnEnable() {
    // The body is measured on the first enabling only; if it is resized later, the old radius and
    // height stay in use.
    if (_setUp) return;
    _setUp = true;
    SetUp();
}

void PathfindingComponent::SetUp() {
    collider = GetComponent<engine::Collider>();
    if (!collisionBounds) {
        engine::Collider* bounds = GetComponentInChildren<engine::CapsuleCollider>();
        if (!bounds) bounds = GetComponentInChildren<engine::Collider>();
        collisionBounds = bounds;
    }
    // Without a collider the radius and height keep their defaults of 1.
    if (!collisionBounds) return;
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collisionBounds.get())) {
        _collisionRadius = capsule->radius() + toleranceModifier;
        _collisionHeight = capsule->height();
    } else {
        engine::Bounds b = collisionBounds->bounds();
        _collisionRadius = b.extents.x + toleranceModifier;
        _collisionHeight = b.extents.y;
    }
}

std::optional<std::deque<engine::Vector3>> PathfindingComponent::GetPath(engine::Vector3 target) {
    // The target and start position are set before NewNode runs, as it reads both. The grid offset
    // returns to zero together with the emptied grid.
    _target = target;
    _foundPath = false;
    _foundResult = false;
    _exploreCounter = 0;
    _startPosition = transform().position();
    _movePoints.clear();
    _openIndices.clear();
    _indexOffset = engine::Vector2(0.0f);
    _goalNode = -1;
    _pool.clear();
    _nodes.clear();
    _nodes.push_back({NewNode(kStartIndex)});
    // The start is the first node made, so it sits at place 0. Marked discovered, it is never
    // offered as a neighbour.
    _pool.front().discovered = true;
    _openIndices.push_back(kStartIndex);

    while (!_foundResult && _exploreCounter < calculationLimit) {
        ExploreNextNode();
        ++_exploreCounter;
    }
    if (!_foundPath) return std::nullopt;
    return std::deque<engine::Vector3>(_movePoints.begin(), _movePoints.end());
}

void PathfindingComponent::ExploreNextNode() {
    if (_openIndices.empty()) {
        _foundResult = true;
        return;
    }
    Node* candidate = &NodeAtIndex(_openIndices.front());
    for (size_t i = 1; i < _openIndices.size(); ++i) {
        Node& n = NodeAtIndex(_openIndices[i]);
        // The strict comparison keeps the earliest opened node among equals.
        if (n.f() < candidate->f()) candidate = &n;
    }
    ExploreNode(*candidate);
}

void PathfindingComponent::ExploreNode(Node& n) {
    n.discovered = true;
    if (!n.explored) {
        // A node whose own point is blocked is closed unexpanded, so it can never be the goal.
        bool isStart = n.listIndex == kStartIndex;
        if (isStart || !CheckCollisionAtPoint(n)) {
            // The goal is a node near the target, not on it: with a gridStep of 1, an h of 0.7
            // ends the search, and BuildPath adds the target itself.
            if (n.h <= gridStep) {
                _goalNode = PlaceAtIndex(n.listIndex);
                _foundPath = true;
                _foundResult = true;
                BuildPath();
            } else {
                // Only undiscovered nodes come back, and SetParentNode marks them discovered, so a
                // node enters the open list once. `n` stays valid while the grid grows, because a
                // deque keeps references to its elements on emplace_back.
                for (Node* neighbour : GetNeighbors(n)) {
                    neighbour->SetParentNode(n);
                    _openIndices.push_back(neighbour->listIndex);
                }
            }
        }
        n.explored = true;
    }
    auto open = std::find(_openIndices.begin(), _openIndices.end(), n.listIndex);
    if (open != _openIndices.end()) _openIndices.erase(open);
}

std::vector<Node*> PathfindingComponent::GetNeighbors(const Node& n) {
    std::vector<Node*> out;
    out.reserve(8);
    bool isStart = n.listIndex == kStartIndex;
    int x = static_cast<int>(n.listIndex.x);
    int y = static_cast<int>(n.listIndex.y);
    for (const auto& d : kNeighbourOffsets) {
        Node& m = NodeAtIndex(x + d[0], y + d[1]);
        // A node reached before keeps its parent whatever this step is like, so its step test is
        // skipped: the most a search spends goes on the tests that can change it.
        if (m.discovered) continue;
        // Steps from the start are not tested, so a figure touching an obstacle can still leave;
        // the node it steps to gets the point test when explored.
        if (isStart || !CheckCollisionBetweenPoints(n, m)) out.push_back(&m);
    }
    return out;
}

Node& PathfindingComponent::NodeAtIndex(engine::Vector2 index) { return _pool[PlaceAtIndex(index)]; }

Node& PathfindingComponent::NodeAtIndex(int x, int y) { return _pool[PlaceAtIndex(x, y)]; }

int PathfindingComponent::PlaceAtIndex(engine::Vector2 index) {
    return PlaceAtIndex(static_cast<int>(std::trunc(index.x)), static_cast<int>(std::trunc(index.y)));
}

int PathfindingComponent::PlaceAtIndex(int x, int y) {
    // Turns a grid index into a column and a row. With an offset of 0, x = -1 gives c = -1: one
    // column is added in front, the offset becomes 1 and the node is in column 0. Later calls map
    // the same x to 1 - 1 = 0.
    int c = static_cast<int>(std::trunc(_indexOffset.x)) + x;
    int r = static_cast<int>(std::trunc(_indexOffset.y)) + y;
    // Columns are settled first, because the row check reads `_nodes[c]`.
    if (c < 0) {
        for (int i = 0; i < -c; ++i) Expand(0);
        c = 0;
    }
    while (c >= static_cast<int>(_nodes.size())) Expand(2);
    while (r >= static_cast<int>(_nodes[c].size())) Expand(1);
    if (r < 0) {
        for (int i = 0; i < -r; ++i) Expand(3);
        r = 0;
    }
    return _nodes[c][r];
}

void PathfindingComponent::Expand(int direction) {
    // The first node of the first column holds the lowest x and z index, from which new indices
    // are counted. All columns have the same length, so `rows` fits each.
    const engine::Vector2 first = _pool[_nodes.front().front()].listIndex;
    const float x0 = first.x;
    const float y0 = first.y;
    const size_t rows = _nodes.front().size();
    switch (direction) {
        case 0: {
            std::vector<int> column;
            column.reserve(rows);
            for (size_t r = 0; r < rows; ++r) column.push_back(NewNode({x0 - 1, y0 + static_cast<float>(r)}));
            _nodes.insert(_nodes.begin(), std::move(column));
            // Adding in front shifts the stored columns by one place, which the offset makes up
            // for; adding at the end shifts none.
            _indexOffset.x += 1;
            break;
        }
        case 1: {
            // Read before the loop, since the first push_back changes what `_nodes.front().back()`
            // is.
            const float ylast = _pool[_nodes.front().back()].listIndex.y;
            for (size_t c = 0; c < _nodes.size(); ++c) {
                _nodes[c].push_back(NewNode({x0 + static_cast<float>(c), ylast + 1}));
            }
            break;
        }
        case 2: {
            const float xlast = _pool[_nodes.back().front()].listIndex.x;
            std::vector<int> column;
            column.reserve(rows);
            for (size_t r = 0; r < rows; ++r)
                column.push_back(NewNode({xlast + 1, y0 + static_cast<float>(r)}));
            _nodes.push_back(std::move(column));
            break;
        }
        case 3:
            for (size_t c = 0; c < _nodes.size(); ++c) {
                _nodes[c].insert(_nodes[c].begin(), NewNode({x0 + static_cast<float>(c), y0 - 1}));
            }
            _indexOffset.y += 1;
            break;
        default:
            break;
    }
}

int PathfindingComponent::NewNode(engine::Vector2 index) {
    // Nodes keep the figure's height, while h is measured to the target itself. A target more than
    // gridStep above or below that height leaves no node close enough to be the goal.
    engine::Vector3 world = _startPosition + engine::Vector3(index.x * gridStep, 0.0f, index.y * gridStep);
    _pool.emplace_back(index, world, _target);
    return static_cast<int>(_pool.size()) - 1;
}

void PathfindingComponent::BuildPath() {
    _movePoints.push_back(_target);
    const Node* node = &_pool[_goalNode];
    _movePoints.push_back(node->worldPosition);
    while (node->parentIndex != kStartIndex) {
        node = &NodeAtIndex(node->parentIndex);
        _movePoints.push_back(node->worldPosition);
    }
    _movePoints.push_back(NodeAtIndex(kStartIndex).worldPosition);
    std::reverse(_movePoints.begin(), _movePoints.end());
    SimplifyMovementList();
}

void PathfindingComponent::SimplifyMovementList() {
    // Tests whether point i can be skipped by going straight from i - 1 to i + 1. For S, A, B, C,
    // T, a free line from A to C removes B, and the next test is A to T with the same i. S, A and
    // T are not removed.
    size_t i = 2;
    while (i + 1 < _movePoints.size()) {
        if (!CheckCollisionBetweenPoints(_movePoints[i - 1], _movePoints[i + 1])) {
            _movePoints.erase(_movePoints.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

float PathfindingComponent::WaterDistanceAtPoint() const {
    float extent = collisionBounds ? collisionBounds->bounds().extents.x : 0.0f;
    return extent + toleranceModifier * 0.5f;
}

bool PathfindingComponent::CheckCollisionAtPoint(engine::Vector3 p) const {
    if (auto* liquids = engine::Ask<LiquidQueries>()) {
        if (liquids->IsAdjacentToWater(p, WaterDistanceAtPoint())) return true;
    }
    return CheckCollisionFromRay(engine::Ray(p + engine::Vector3(0, kPointTestHeight, 0), engine::Vec::down),
                                 _collisionHeight * 0.5f);
}

bool PathfindingComponent::CheckCollisionBetweenPoints(engine::Vector3 a, engine::Vector3 b) const {
    if (auto* liquids = engine::Ask<LiquidQueries>()) {
        // The start of the step needs only the body's own water distance, the far end and the
        // middle 4 units, so a step may be free one way and blocked the other. Callers pass the
        // points in walking order.
        if (liquids->IsAdjacentToWater(a, WaterDistanceAtPoint()) ||
            liquids->IsAdjacentToWater(b, kStepWaterDistance) ||
            liquids->IsAdjacentToWater((a + b) * 0.5f, kStepWaterDistance)) {
            return true;
        }
    }
    // A step of no length has no direction: only the overlap at its start is tested.
    return CheckCollisionFromRay(engine::Ray(a, b - a), engine::Distance(a, b));
}

bool PathfindingComponent::IsBlocker(const engine::Collider* c) const {
    return c && c != collider.get() && !c->isTrigger();
}

bool PathfindingComponent::CheckCollisionFromRay(const engine::Ray& ray, float distance) const {
    auto& physics = world().system<engine::PhysicsWorld>();
    constexpr auto kNoTriggers = engine::QueryTriggerInteraction::Ignore;
    for (const auto& c : physics.OverlapSphere(ray.origin, _collisionRadius, collisionMask, kNoTriggers)) {
        if (IsBlocker(c.get())) return true;
    }
    for (const auto& hit : physics.SphereCastAll(ray.origin, _collisionRadius, ray.direction, distance,
                                                 collisionMask, kNoTriggers)) {
        if (IsBlocker(hit.collider.get())) return true;
    }
    return false;
}

}  // namespace game
