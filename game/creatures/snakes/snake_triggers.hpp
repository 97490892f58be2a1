#pragma once
// The two small companions of a snake: the trigger volume at its mouth, which knows whether the
// player stands where a bite lands, and the volumes at its turning points, which turn it about.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {

class EnemySnake;

class SnakeBiteTrigger : public engine::Component {
public:
    engine::Ref<EnemySnake> snake;

    static void DescribeFields(engine::Fields<SnakeBiteTrigger> f);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

class SnakeFlipperTrigger : public engine::Component {
public:
    engine::Ref<EnemySnake> _snake;  // the last snake that entered

    static void DescribeFields(engine::Fields<SnakeFlipperTrigger>) {}

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
