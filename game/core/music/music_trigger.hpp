#pragma once
// MusicTrigger: a trigger volume in a level that queues and dequeues music while the player is in it.
// Other colliders are ignored; a one-shot trigger removes its object after the first entry.
#include <vector>

#include "engine/object/component.hpp"
#include "game/records/music_queue.hpp"

namespace game {

class MusicTrigger : public engine::Component {
public:
    // Set by content.
    std::vector<MusicQueue> queueMusic;
    std::vector<MusicQueue> dequeueMusic;
    bool oneShot = false;
    bool reverseOnExit = true;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    // When a collider tagged "Player" enters the volume.
    virtual void PlayerEntered();
    // When a collider tagged "Player" leaves it.
    virtual void PlayerLeft();
};

}  // namespace game
