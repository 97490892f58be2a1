#pragma once
// Seesaw: a board that tilts toward the side the player stands on, faster the farther from its
// middle. A weight on it (the soaked lantern, or the fat bird) tips it fully the other way; while
// the bird sits on it, the player stepping onto its low side is thrown in an arc to `launchTarget`.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "game/drawn_items/seesaw_weight.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Message;

class Seesaw : public engine::Component, public SeesawWeight {
public:
    static constexpr float kWeightSpeed = 180;   // degrees per second under a weight
    static constexpr float kEndSpeedFactor = 5;  // x base tilt, degrees per second at the board's end
    static constexpr float kPresenceRay = 100;
    static constexpr float kAngleTolerance = 0.01f;
    static constexpr float kLaunchTime = 1.75f;
    static constexpr float kLaunchHeight = 15;  // the arc's height above the straight line, midway

    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Transform> launchTarget;
    engine::Ref<engine::Transform> birdTarget;
    std::shared_ptr<const engine::AudioClip> soundSlam, soundSqueak, soundWhoosh, soundFatBird;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void CollideWithLantern() override { _weightPresent = true; }
    engine::Collider* WeightCollider() const override { return collider.get(); }
    void OnFatBirdMessage(const Message& message);

    bool weightPresent() const { return _weightPresent; }
    bool birdPresent() const { return _birdPresent; }
    bool playerPresent() const { return _playerPresent; }
    bool launching() const { return _launch; }
    bool tilting() const { return _tilting; }
    float rotateSpeed() const { return _rotateSpeed; }
    float targetAngle() const { return _target; }
    engine::Vector3 baseRotation() const { return _baseRotation; }

    static void DescribeFields(engine::Fields<Seesaw> f);
    static void RegisterEntryPoints(engine::EntryPoints<Seesaw> e) {
        e.add("CollideWithLantern", &Seesaw::CollideWithLantern);
    }

private:
    void StepLaunch();
    void SensePlayer(float& dx, float& side, float& ex);
    void ChooseTarget(float dx, float side, float ex);
    void StartLaunch();
    void Turn();
    void Play(const std::shared_ptr<const engine::AudioClip>& clip);

    bool _weightPresent = false;
    bool _birdPresent = false;
    engine::Vector3 _baseRotation{0.0f};
    bool _launch = false;
    float _launchCounter = 0;
    engine::Vector3 _launchStart{0.0f};
    bool _playerPresent = false;
    bool _playerRight = false;
    float _rotateSpeed = 0;
    float _target = 0;
    bool _tilting = false;
    bool _subscribed = false;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
