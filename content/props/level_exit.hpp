#pragma once
// The way on out of a level: once the player walks into its trigger, the next level loads. The
// intro counts as done only once its friend is drawn, which the drawing manager records.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {
class PlayerTrigger;
}

namespace content {

class LevelExit : public engine::Component {
public:
    std::string level;
    engine::Ref<game::PlayerTrigger> trigger;

    void OnFrame() override;

    static void DescribeFields(engine::Fields<LevelExit> f);

private:
    bool _left = false;
};

}  // namespace content
