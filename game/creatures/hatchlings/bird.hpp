#pragma once
// Bird: the carrier bird hatched in a nest with feathers. It perches by its nest; when the player
// steps into one of the nest's feathers it flies to him, picks him up, carries him to the nest's
// drop-off point, sets him down there and flies back to its perch. One bird serves every later call.
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/creatures/hatchlings/hatchable.hpp"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class Feather;

class Bird : public Hatchable {
public:
    static constexpr float kArriveDistance = 0.1f;  // a flight point counts as reached this close
    static constexpr float kTakeOffTime = 1;        // it flaps this long before it leaves the perch
    static inline const engine::Vector3 kPerchOffset{0, 0.8f, 2.5f};
    static inline const engine::Vector3 kCameraOffset{0, 4, 0};
    static constexpr float kCameraZoom = 0.8f;

    float flightSpeed = 3;  // units per second
    float dropHeight = 7;   // how far below the point above the player it descends to grab him
    engine::Ref<engine::Transform> pickUpPoint;  // content: its grip; the player hangs from it
    std::shared_ptr<const engine::AudioClip> soundGrab, soundDrop;

    static void DescribeFields(engine::Fields<Bird> f);
    static void RegisterEntryPoints(engine::EntryPoints<Bird> e) {
        e.add("DetachFromNest", &Bird::DetachFromNest);
    }

    void OnStart() override;
    void OnFrame() override;

    // Turns the bird toward `target` by its x scale; nearly straight above or below changes nothing.
    void SetFacing(const engine::Vector3& target);
    // The nest is empty again (content's call).
    void DetachFromNest();

    bool pickingUp() const { return _pickingUp; }
    bool stickmanAttached() const { return _stickmanAttached; }
    const engine::Vector3& landPos() const { return _landPos; }
    // The flight to the player: over the bird, the nest's mid-point when set, above the player at
    // `player`, and down to the grab.
    std::vector<engine::Vector3> PointsToPlayer(const engine::Vector3& player) const;
    // The flight with the player: back above where he stood, the mid-point, above the drop-off.
    std::vector<engine::Vector3> PointsToDropOff(const engine::Vector3& player) const;

private:
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _stickmanAttached = false;
    engine::Vector3 _pickUpOffset{0, 5, 0};
    engine::Vector3 _stickmanOffset{};
    engine::Vector3 _landPos{};
    bool _pickingUp = false;

    bool PlayerInAFeather() const;
    void ActivateFeathers();
    engine::Routine PickUp();
    engine::Routine FlyOver(std::vector<engine::Vector3> points);
    void Grab();
    void Drop();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);
    // Where the carried player hangs from: the grip, or the bird itself without one.
    engine::Vector3 GripPosition() const;
};

}  // namespace game
