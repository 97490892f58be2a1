#pragma once
// Lets an animation event destroy a list of scene objects (debris that has done its part, say).
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class AnimatorDestroyObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToDestroy;

    void DestroyObjects();

    static void RegisterEntryPoints(engine::EntryPoints<AnimatorDestroyObjects> e) {
        e.add("DestroyObjects", &AnimatorDestroyObjects::DestroyObjects);
    }
};

}  // namespace game
