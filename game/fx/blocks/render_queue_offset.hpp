#pragma once
// Moves its renderer's own material copy later (or earlier, when negative) in the draw order.
#include "engine/object/component.hpp"

namespace game {

class RenderQueueOffset : public engine::Component {
public:
    int offset = 0;

    void OnStart() override;
};

}  // namespace game
