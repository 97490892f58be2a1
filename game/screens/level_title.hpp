#pragma once
// LevelTitle: a label pair that names the chapter of the level scene it stands in ("Level 3" gives
// chapter 3 and its title); in any other scene both labels are emptied.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class UILabel;
}  // namespace engine

namespace game {

class LevelTitle : public engine::Component {
public:
    int level = 0;
    engine::Ref<engine::UILabel> chapter;  // set by content
    engine::Ref<engine::UILabel> title;

    void OnCreate() override;
};

}  // namespace game
