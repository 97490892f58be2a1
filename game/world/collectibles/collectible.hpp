#pragma once
// Collectible: a pick-up placed in a level. The player walking into it, or another part calling
// OnCollect, picks it up once; after a fixed wait the kind writes what it gives and the object goes.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class Collectible : public engine::Component {
public:
    engine::Ref<engine::Collider> collider;  // the object's own; others switch it on and off
    float pickUpTime = 2.5f;                 // seconds between the pick-up and its end
    bool pickedUp = false;
    bool canCollect = true;  // contacts are ignored while false

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // Picks it up, once: the "PickedUp" trigger, then the collection sequence.
    virtual void OnCollect();
    // The end of the sequence: what the kind gives; nothing here.
    virtual void OnCollectFinished() {}
    // The sequence: the end of the frame, the wait, the kind's gift, the object removed.
    virtual engine::Routine StartCollection();

    // The collider, taken from the object if it was not yet.
    engine::Collider* OwnCollider();

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<Collectible> f);

protected:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
