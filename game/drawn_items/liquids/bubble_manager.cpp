/*
 * Runs a loop that waits, looks for a point that is still water and raises a pooled bubble there.
 * A bubble switches itself off after its lifetime, and that alone returns it to the pool, since
 * FreeBubble takes an inactive one before it clones the prefab. Dry points are erased as they are
 * drawn, and each erasure lengthens the next wait. An empty list ends the loop and switches the
 * manager's object off.
 */
#include "game/drawn_items/liquids/bubble_manager.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/drawn_items/liquids/liquids.hpp"

namespace game {

void SwampBubble::DescribeFields(engine::Fields<SwampBubble> f) { f.add("lifetime", &SwampBubble::lifetime); }

void SwampBubble::OnEnable() { StartRoutine(PopLater()); }

engine::Routine SwampBubble::PopLater() {
    co_await engine::Seconds(lifetime);
    sceneObject().SetActive(false);
}

void BubbleManager::DescribeFields(engine::Fields<BubbleManager> f) {
    f.add("getPositionsFromTransforms", &BubbleManager::getPositionsFromTransforms);
    f.add("spawnFactor", &BubbleManager::spawnFactor).add("positions", &BubbleManager::positions);
    f.add("bubblePrefab", &BubbleManager::bubblePrefab);
}

void BubbleManager::OnCreate() {
    if (getPositionsFromTransforms) {
        _listPositions.clear();
        for (int i = 0; i < transform().childCount(); ++i) {
            // Walking up by index only reaches every child if Destroy leaves the child list
            // unchanged until the loop is over.
            engine::Transform* child = transform().GetChild(i);
            _listPositions.push_back(child->position());
            world().Destroy(&child->sceneObject());
        }
        positions = _listPositions;
    } else {
        _listPositions = positions;
    }
    _availablePointTotal = static_cast<float>(_listPositions.size());
    StartRoutine(Spawn());
}

engine::Routine BubbleManager::Spawn() {
    while (true) {
        if (_listPositions.empty()) {
            sceneObject().SetActive(false);
            co_return;
        }
        // Worked out anew each round: with a spawnFactor of 2 and 5 of 10 points left, the wait is
        // 1 / 2 * 2 = 1 second.
        co_await engine::Seconds(1 / spawnFactor * _pointScarcityMultiplier);
        SwampBubble* bubble = FreeBubble();
        engine::Vector3 point;
        // When no point is found, the bubble stays inactive and so is still free in the next
        // round.
        if (bubble && PickWaterPoint(point)) {
            // Placed before it is activated, so it does not show at its previous point; activation
            // then starts its lifetime.
            bubble->transform().SetPosition(point);
            bubble->sceneObject().SetActive(true);
        }
    }
}

SwampBubble* BubbleManager::FreeBubble() {
    for (const auto& bubble : _bubblePool) {
        if (bubble && !bubble->sceneObject().activeSelf()) return bubble.get();
    }
    if (!bubblePrefab) return nullptr;
    engine::SceneObject& copy = world().Instantiate(bubblePrefab->sceneObject());
    // Inactive is what marks a bubble as free, so a new one must start that way until Spawn has a
    // point for it.
    copy.SetActive(false);
    SwampBubble* made = copy.Get<SwampBubble>();
    if (made) _bubblePool.emplace_back(made);
    return made;
}

bool BubbleManager::PickWaterPoint(engine::Vector3& point) {
    Liquids* liquids = Liquids::instance.get();
    // Before the liquids can read their mask every point reads dry; dropping them then would leave
    // the swamp without bubbles for good, so the points wait for the liquids instead.
    if (!liquids || !liquids->ready) return false;
    engine::Random& random = world().random();
    while (!_listPositions.empty()) {
        const int index = random.Range(0, static_cast<int>(_listPositions.size()));
        const engine::Vector3 candidate = _listPositions[static_cast<size_t>(index)];
        if (liquids->IsWater(candidate, kWaterTolerance)) {
            point = candidate;
            return true;
        }
        _listPositions.erase(_listPositions.begin() + index);
        // The empty case is kept apart because the multiplier divides by the number of points
        // left.
        if (_listPositions.empty()) {
            sceneObject().SetActive(false);
        } else {
            _pointScarcityMultiplier = _availablePointTotal / static_cast<float>(_listPositions.size());
        }
    }
    return false;
}

}  // namespace game
