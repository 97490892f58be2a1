#pragma once
// Sits at the centre (the mean world position) of a group of objects; objects that are gone drop out
// of the mean, and with none left the position stays where it is.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class GroupFollower : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> follow;

    void OnFrame() override;
};

}  // namespace game
