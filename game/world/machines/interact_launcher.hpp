#pragma once
// InteractLauncher: the powered button that launches the drill carts standing near its launch piece.
// A key may press it any number of times; a control panel only animates and sounds.
#include <string>
#include <vector>

#include "game/world/machines/powered_interactable.hpp"

namespace engine {
class Animator;
}

namespace game {

class DrillCart;
class TrackPiece;

class InteractLauncher : public PoweredInteractable {
public:
    static constexpr float kCartDistance = 5;  // a cart nearer than this to the launch piece starts

    engine::Ref<TrackPiece> track;  // the nearest launch piece, found at start
    std::string pressState = "Press";
    bool isControlPanel = false;

    // Lamps, then the animator, the scene's carts and the launch piece.
    void OnStart() override;
    void OnInteraction() override;

    const std::vector<engine::Ref<DrillCart>>& drillCarts() const { return _drillCarts; }

    static void DescribeFields(engine::Fields<InteractLauncher> f);

private:
    void LaunchCarts();

    engine::Ref<engine::Animator> _anim;
    std::vector<engine::Ref<DrillCart>> _drillCarts;
};

}  // namespace game
