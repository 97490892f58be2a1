#pragma once
// FarmerTree: the farmer's own tree. Once he has walked into its volume and the tree glows, the camera
// takes the tree, he waters it ("level1"/"wateringcan" on the bus), it grows well past its size and
// its light hurts the ink three times as hard; then he walks off and the camera comes back.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class DeadTree;
class InkDestroy;
class NPC;

class FarmerTree : public engine::Component {
public:
    static void DescribeFields(engine::Fields<FarmerTree> f);

    static constexpr const char* kFarmerTag = "Farmer";
    static constexpr float kWateringGrowthTime = 2;
    static constexpr float kInkDamageFactor = 3;

    engine::Ref<NPC> farmer;
    engine::Ref<engine::Transform> farmerTarget2;
    engine::Ref<InkDestroy> inkDestroy;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool farmerArrived() const { return _farmerArrived; }

private:
    engine::Routine WaterTheTree();

    engine::Ref<DeadTree> _deadTree;
    bool _farmerArrived = false;
};

}  // namespace game
