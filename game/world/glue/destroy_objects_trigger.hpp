#pragma once
// DestroyObjectsTrigger: when an object of `tagToTrigger` enters, every listed object goes, and then
// the trigger itself.
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DestroyObjectsTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyObjectsTrigger> f);

    std::string tagToTrigger;
    std::vector<engine::Ref<engine::SceneObject>> objectsToDestroy;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
