#pragma once
// Flashes every renderer of its object and children in a colour a number of times, 0.1 s on and
// 0.1 s back on defaultColor each time (a boss hit, for instance).
#include <vector>

#include "engine/math/color.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Renderer;
}

namespace game {

class FlashColor : public engine::Component {
public:
    engine::Color defaultColor = engine::Color::white();  // restored after each flash
    bool trigger = false;                                 // polled every frame: three red flashes

    void OnCreate() override;
    void OnFrame() override;
    void StartFlash(engine::Color color, int times);
    engine::Routine Flash(engine::Color color, int times);

private:
    void Paint(const engine::Color& color);
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace game
