#pragma once
// ActivatePuzzleObjectTrigger: when the player walks in, `objectToActivate` comes on, `puzzle` (when
// set) is recorded as solved, and the trigger goes.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DestroyOneChild;

class ActivatePuzzleObjectTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<ActivatePuzzleObjectTrigger> f);

    engine::Ref<engine::SceneObject> objectToActivate;
    engine::Ref<DestroyOneChild> puzzle;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
