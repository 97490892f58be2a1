#pragma once
// Components that only the glacier ride needs: the dust the crumbling rock bursts into, and the
// script that plays the player through the scene.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace game {
class InteractableDestructable;
class Player;
}  // namespace game

namespace content {

// Gives the particle system beside it dots painted from the picture at `picture` (`pixels` square)
// and seeds its random source with `seed`, so a replay puffs the same dust.
class PaintedParticles : public engine::Component {
public:
    std::string picture = "fx/dust_dot";
    int pixels = 32;
    int seed = 0;

    static void DescribeFields(engine::Fields<PaintedParticles> f);
    void OnCreate() override;
};

// Plays the player through the ride: the crumbling rock first, then the ice in front of the floe.
// A person in a window may tap the rocks themselves; the script only aims the idle player at the
// next unbroken one.
class GlacierRideScript : public engine::Component {
public:
    engine::Ref<game::InteractableDestructable> first, second;

    static void DescribeFields(engine::Fields<GlacierRideScript> f);
    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr float kReach = 3.5f;  // how far from a rock the player stands to chop
    static void Aim(game::Player& player, game::InteractableDestructable& rock);
};

}  // namespace content
