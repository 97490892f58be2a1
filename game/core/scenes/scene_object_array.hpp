#pragma once
// A list of scene objects filled in the content (one per level number, for example).
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/object/scene_object.hpp"

namespace game {

struct SceneObjectArray {
    std::vector<engine::Ref<engine::SceneObject>> objects;
};

}  // namespace game
