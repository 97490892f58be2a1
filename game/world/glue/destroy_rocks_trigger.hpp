#pragma once
// DestroyRocksTrigger: every time the player enters, the listed objects go; the trigger stays.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DestroyRocksTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyRocksTrigger> f);

    std::vector<engine::Ref<engine::SceneObject>> deleteRocks;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
