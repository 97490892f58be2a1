#pragma once
// TreeOfLife: the great tree that stands in several levels; it only picks the pose of its level.
#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
}

namespace game {

class TreeOfLife : public engine::Component {
public:
    static void DescribeFields(engine::Fields<TreeOfLife> f);

    int level = 1;
    engine::Ref<engine::Animator> animator;

    // Plays "Default" followed by the level's number.
    void OnCreate() override;
};

}  // namespace game
