#pragma once
// TongueTarget: the tip of a frog's tongue. The player walking or being shot into it is hit by its
// frog, whether the tongue is out or resting in the mouth.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class Enemy;

class TongueTarget : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TongueTarget> f);

    engine::Ref<Enemy> enemy;

    // A collider tagged "Player" entering: the frog's hit.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
