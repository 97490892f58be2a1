#pragma once
// InkTrigger: a puddle of ink that hurts the player standing in it, and dissolves (its animation,
// then gone a second later) once something that destroys ink touches it.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class InkTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<InkTrigger> f);

    float damageAmount = 2;
    engine::Ref<engine::Animator> _anim;  // kept disabled by content; enabling it plays the dissolve
    float _destroyTimer = 1;              // from dissolving to removal
    bool _destroyed = false;              // dissolving

    void OnCreate() override;
    // The player is hurt every step (its invincibility limits the rate), even while the ink dissolves.
    void OnTriggerStay(engine::Collider& other) override;
    void OnFrame() override;

private:
    bool _removed = false;
};

}  // namespace game
