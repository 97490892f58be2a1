#pragma once
// DestroyOneChild: a puzzle with an unsolved and a solved form; as the room loads, the form that
// does not fit `key` goes. `Complete` only records the key: the swap is seen at the next load.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class DestroyOneChild : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroyOneChild> f) {
        f.add("key", &DestroyOneChild::key)
            .add("IncompleteVersion", &DestroyOneChild::IncompleteVersion)
            .add("CompletedVersion", &DestroyOneChild::CompletedVersion);
    }
    static void RegisterEntryPoints(engine::EntryPoints<DestroyOneChild> e) {
        e.add("Complete", &DestroyOneChild::Complete);
    }

    std::string key;
    engine::Ref<engine::SceneObject> IncompleteVersion, CompletedVersion;

    void OnStart() override;
    void Complete();
};

}  // namespace game
