#pragma once
// PlayerTrigger: a trigger volume that keeps one flag, true while the living player is inside,
// which its owners poll (interactables, creatures' sight, camera zones, speech, checkpoints). The
// player is the figure whose collider is tagged "Player". A player who dies inside stops counting
// at the next frame, and a dead player's body leaving changes nothing. Owners may also set or clear
// the flag themselves.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class Stickman;

class PlayerTrigger : public engine::Component {
public:
    // Content settings, as scene files name them.
    static void DescribeFields(engine::Fields<PlayerTrigger> f);

    engine::Ref<engine::Collider> collider;  // the volume; the object's own collider when not set

    // When first enabled: takes the object's own collider when none is set.
    void OnEnable() override;
    // A living player entering sets the flag.
    void OnTriggerEnter(engine::Collider& other) override;
    // A living player leaving clears it.
    void OnTriggerExit(engine::Collider& other) override;
    // Clears the flag once the player inside has died.
    void OnFrame() override;

    bool playerIsPresent() const { return _playerIsPresent; }
    void SetPlayerIsPresent(bool present) { _playerIsPresent = present; }

    // The figure of a collider tagged "Player" that is not dead; null for any other collider.
    static Stickman* LivingPlayer(engine::Collider& other);

protected:
    // Sets the flag when `other` is the living player, and remembers that player.
    void MarkPresentIfLivingPlayer(engine::Collider& other);

    bool _playerIsPresent = false;
    engine::Ref<Stickman> _player;  // the player last seen entering or staying

private:
    bool _setUp = false;
};

}  // namespace game
