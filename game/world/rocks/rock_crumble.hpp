#pragma once
// RockCrumble: a rock over a snake's hole. Broken, it bursts into its particles and the hole stops
// eating eggs.
#include "engine/object/ref.hpp"
#include "game/world/rocks/choppable_rock.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class RockCrumble : public ChoppableRock {
public:
    engine::Ref<engine::SceneObject> particles;  // content: switched on at the break
    engine::Ref<engine::Component> snakehole;    // content: the snake's hole, switched off at the break

    static void DescribeFields(engine::Fields<RockCrumble> f);

    void OnDeath() override;
};

}  // namespace game
