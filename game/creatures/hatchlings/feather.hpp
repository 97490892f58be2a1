#pragma once
// Feather: a trigger volume by a carrier bird's nest; the player stepping into it calls the bird.
// Its animator's "Activate" shows that the bird heard.
#include "engine/object/ref.hpp"
#include "game/actors/player_trigger.hpp"

namespace engine {
class Animator;
}

namespace game {

class Feather : public PlayerTrigger {
public:
    engine::Ref<engine::Animator> animator;  // content: plays the feather's reaction

    static void DescribeFields(engine::Fields<Feather> f);

    // Plays the feather's reaction (trigger "Activate").
    void Activate();
};

}  // namespace game
