#pragma once
// WorldPresses: a press that begins away from the interface goes into the world. A ray from the main
// camera through the press point finds the nearest collider (triggers included, on the layers rays
// see by default), and every live component of that collider's object gets OnMouseDown. The program
// makes this system for every run; a test that presses on objects makes it itself.
#include <cmath>

#include "engine/scene/system.hpp"

namespace engine {

class World;

class WorldPresses final : public System {
public:
    explicit WorldPresses(World& world) : _world(&world) {}
    int order() const override { return -80; }  // after the interface has taken the touches it owns
    void OnInput() override;

    float maxDistance = INFINITY;

private:
    World* _world;
};

}  // namespace engine
