#pragma once
// InteractSwitch: the powered lever of a rail switch. Each powered press flips the lever and the
// rail switch with it; without power the lever only jiggles.
#include "game/world/machines/powered_interactable.hpp"

namespace engine {
class Animator;
}

namespace game {

class TrackSwitch;

class InteractSwitch : public PoweredInteractable {
public:
    static constexpr float kReach = 15;  // a rail switch farther than this is not the lever's

    bool position = false;                    // the lever
    engine::Ref<TrackSwitch> track;           // content, else the nearest rail switch
    engine::Ref<engine::Animator> otherAnim;  // content: a second lever

    void OnStart() override;
    void OnFrame() override;
    void OnInteraction() override;

    static void DescribeFields(engine::Fields<InteractSwitch> f);

private:
    engine::Ref<engine::Animator> _anim;
};

}  // namespace game
