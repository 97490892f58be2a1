#pragma once
// A player trigger that sets an animator trigger whenever something enters while the living player
// is inside (the player itself, or anything that follows it in).
#include <string>

#include "engine/object/ref.hpp"
#include "game/actors/player_trigger.hpp"

namespace engine {
class Animator;
}

namespace game {

class AnimatorTrigger : public PlayerTrigger {
public:
    std::string triggerName;

    // When first enabled: the player trigger's set-up, then the first animator on the object or under it.
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::Animator> _anim;
    bool _animTaken = false;
};

}  // namespace game
