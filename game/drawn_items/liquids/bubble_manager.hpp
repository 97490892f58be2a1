#pragma once
// BubbleManager and SwampBubble: bubbles rise at random points of a swamp for as long as those points
// are still water. A point found frozen or drained is dropped for good, and the bubbles come the
// slower the fewer points are left; with none left the manager switches itself off. Bubbles are
// pooled: a popped one waits inactive to be used again.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class SwampBubble : public engine::Component {
public:
    static void DescribeFields(engine::Fields<SwampBubble> f);

    float lifetime = 2;  // seconds from rising to popping

    // Each time it is activated it pops again after its lifetime.
    void OnEnable() override;

private:
    engine::Routine PopLater();
};

class BubbleManager : public engine::Component {
public:
    static constexpr float kWaterTolerance = 0.3f;

    static void DescribeFields(engine::Fields<BubbleManager> f);

    bool getPositionsFromTransforms = false;  // the points are the children, not `positions`
    float spawnFactor = 1;                    // bubbles a second while every point is left
    std::vector<engine::Vector3> positions;
    engine::Ref<SwampBubble> bubblePrefab;  // the template of one bubble
    std::vector<engine::Ref<SwampBubble>> _bubblePool;
    std::vector<engine::Vector3> _listPositions;  // the points still in use
    float _availablePointTotal = 0;
    float _pointScarcityMultiplier = 1;  // points at start / points left

    void OnCreate() override;

private:
    engine::Routine Spawn();
    SwampBubble* FreeBubble();
    // A point of water among those left, dropping every dry one met; false when the liquids cannot
    // tell yet or no point is left.
    bool PickWaterPoint(engine::Vector3& point);
};

}  // namespace game
