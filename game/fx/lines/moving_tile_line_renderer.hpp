#pragma once
// Scrolls a line's texture along it (a conveyor, a flow of energy), in game time so it stops
// under a menu.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Renderer;
}

namespace game {

class MovingTileLineRenderer : public engine::Component {
public:
    bool move = false;
    float speed = 1.0f;                      // texture lengths per second
    engine::Ref<engine::Renderer> renderer;  // the one on the same object, taken at start

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
