#pragma once
// Collectible: a pick-up placed in a level. The player walking into it, or another part calling
// OnCollect, picks it up once; an optional camera cinematic with the item jingle frames it, and after
// a fixed wait the kind writes what it gives and the object goes. The content can also make it hop
// to a point (HopTo), rising over the way and landing on the point.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/core/cutscenes/cutscene_instruction.hpp"

namespace engine {
class Animator;
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

class Collectible : public engine::Component {
public:
    static void DescribeFields(engine::Fields<Collectible> f);

    // A cinematic's camera is released this long before the kind's gift and the object's end.
    static constexpr float kAfterCinematic = 0.5f;

    engine::Ref<engine::Collider> collider;  // the object's own; others switch it on and off
    float pickUpTime = 2.5f;                 // seconds between the pick-up and its end
    SimpleCutscene cutsceneInfo;             // content: the camera frames the pick-up when enabled
    bool pickedUp = false;
    engine::Ref<engine::SceneObject> body;  // content: the visible part
    bool canCollect = true;                 // contacts are ignored while false

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    // Picks it up, once: the "PickedUp" trigger, then the collection sequence.
    virtual void OnCollect();
    // The end of the sequence: what the kind gives; nothing here.
    virtual void OnCollectFinished() {}
    // The sequence: the end of the frame, the cinematic, the wait, the kind's gift, the object removed.
    virtual engine::Routine StartCollection();

    // Moves the object from where it is to `position` in `time` seconds, rising `height` above the
    // straight way at mid-time and landing exactly on `position`.
    void HopTo(const engine::Vector3& position, float time, float height);
    bool hopping() const { return _hopping; }

    // The collider, taken from the object if it was not yet.
    engine::Collider* OwnCollider();

    static void RegisterEntryPoints(engine::EntryPoints<Collectible> e) {
        e.add("OnCollect", &Collectible::OnCollect);
    }

protected:
    // The cinematic's start (with the item jingle) when the content asks for one.
    void StartPickUpCinematic();
    // Steps a running hop by the frame time.
    void StepHop();

    engine::Ref<engine::Animator> _animator;
    bool _hopping = false;
    engine::Vector3 _hopStart{0.0f};
    engine::Vector3 _hopTarget{0.0f};
    float _hopCounter = 0;
    float _hopTime = 0;
    float _hopHeight = 0;
};

}  // namespace game
