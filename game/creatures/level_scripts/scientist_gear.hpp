#pragma once
// The scientist's gear: he is sad until a set of rocks is broken, then walks happily to the gear,
// thanks the player and walks home, where he speaks again and the gear goes.
#include <vector>

#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Transform;
}

namespace game {

class ChoppableRock;
class Message;
class NPC;

class ScientistGear : public engine::Component {
public:
    engine::Ref<NPC> scientist;
    engine::Ref<engine::Transform> scientistHouse;
    std::vector<engine::Ref<ChoppableRock>> rocks;

    void OnEnable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool rocksDestroyed() const { return _rocksDestroyed; }

private:
    void OnScientistMessage(const Message& message);
    bool AllRocksDead() const;
    engine::Routine ReturnHome();

    bool _rocksDestroyed = false;
    bool _subscribed = false;
    bool _returning = false;
};

}  // namespace game
