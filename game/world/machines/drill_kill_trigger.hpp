#pragma once
// DrillKillTrigger: the volume in front of the cart that hurts the player it runs into. Its collider
// is on exactly while the cart moves.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class DrillCart;

class DrillKillTrigger : public engine::Component {
public:
    static constexpr float kDamage = 2;

    engine::Ref<DrillCart> cartParent;  // content
    engine::Ref<engine::Collider> collider;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void DescribeFields(engine::Fields<DrillKillTrigger> f);

private:
    bool _moving = false;
};

}  // namespace game
