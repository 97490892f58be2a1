#pragma once
// A figure that flees to a target once it has been on screen long enough (the time adds up across
// glimpses), after a delay.
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class Stickman;

class MoveStickmanWhenSpotted : public engine::Component {
public:
    bool spotted = false;
    float delay = 0;       // seconds from being spotted to fleeing
    float timeToSpot = 3;  // seconds on screen before the figure counts as spotted
    engine::Ref<Stickman> stickman;
    engine::Ref<engine::Transform> target;

    void OnFrame() override;
    // Makes the figure flee at once.
    void Flee();

    float spottedCounter() const { return _spottedCounter; }
    bool fled() const { return _walkSet; }

    static void RegisterEntryPoints(engine::EntryPoints<MoveStickmanWhenSpotted> e) {
        e.add("Flee", &MoveStickmanWhenSpotted::Flee);
    }

private:
    bool _walkSet = false;
    float _spottedCounter = 0;
};

}  // namespace game
