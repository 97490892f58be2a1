#pragma once
// ChoppableRock: a rock the pickaxe breaks. Its crack animators wake at the first hit and follow its
// hit points; below 15 % it breaks at once. A grey rock takes no hits until it turns brown. In the
// expansion a broken rock is remembered and is gone on later visits.
#include <string>

#include "game/world/interactable_destructable.hpp"

namespace game {

class ChoppableRock : public InteractableDestructable {
public:
    bool isGrey = false;        // content: no hits until it turns brown
    bool brownTrigger = false;  // a turn to brown is pending

    // The rock's id in the expansion record; "" outside the expansion.
    std::string puzzleID() const;
    bool animsActive() const { return _animsActive; }

    void OnCreate() override;
    void Setup() override;
    void OnFrame() override;
    void OnInteraction() override;
    void OnDeath() override;

    // For a grey rock: hits are allowed `delay` seconds from now. False, doing nothing, otherwise.
    bool TurnBrown(float delay);

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<ChoppableRock> f);

protected:
    // Publishes `text` on `channel` with the rock as sender; without a bus, a warning.
    void Publish(const char* channel, const char* text);

    bool _animsActive = false;
    float _brownDelay = 0;
};

}  // namespace game
