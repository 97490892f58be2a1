#pragma once
// DoorTrigger: a room's exit. When the player walks into its volume the volume switches off and the
// expansion's manager moves the player to the room behind it, arriving at that room's door
// `targetID`. The same component is the arrival point: the player appears at it and walks on to
// `walkTo`, while `connectedDoor` opens and closes around the crossing.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Door;

class DoorTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DoorTrigger> f);

    int ID = 0;                             // this door's number within its room
    std::string room;                       // the room behind this door
    int targetID = 0;                       // the arrival door's number in that room
    engine::Ref<engine::Collider> trigger;  // the volume, taken from this object
    engine::Ref<engine::Transform> walkTo;  // where an arriving player walks to; may be empty
    engine::Ref<Door> connectedDoor;        // opens around a crossing; else the first child door

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
