#pragma once
// LiftCart: a hanging cart of a lift zone. It rides each leg with the zone, swings as it moves and
// settles when it stops; the player boards by standing in it and is let off at every stop. Riding
// toward the last point hides a jump behind a fade: the player moves to the cart two places further
// on, so the ride seems to loop, and the third loop gives a secret stickman.
#include <memory>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class LiftZone;
class PlayerTrigger;

class LiftCart : public engine::Component {
public:
    static constexpr int kLoopsForReward = 3;
    static constexpr int kStepOffTarget = 2;   // heading to point 2: resting at point 1, the wall opens
    static constexpr int kSettleTarget = 5;    // heading to point 5: resting at point 4, the swing settles
    static constexpr float kSettleStep = 2;    // degrees per frame while settling
    static constexpr int kHandOver = 2;        // the loop moves the rider this many carts on

    engine::Ref<LiftZone> liftZone;
    engine::Ref<engine::SceneObject> wallCollider;
    std::shared_ptr<const engine::AudioClip> liftPulley;
    bool carrying = false;
    int originalIndex = 0;

    void OnStart() override;
    void OnFrame() override;

    void AdvanceTarget();
    void AttachPlayer(engine::Transform* defaultParent, const engine::Quaternion& defaultRotation, float localHeight);
    void AdvancePlayer();
    engine::Routine FadeCutscene();

    int targetIndex() const { return _targetIndex; }
    float currentXRot() const { return _currentXRot; }
    float localY() const { return _localY; }
    PlayerTrigger* trigger() const { return _trigger.get(); }

    static void DescribeFields(engine::Fields<LiftCart> f);

private:
    engine::Vector3 PointPosition(int index) const;
    int PointCount() const;
    void Swing();
    void OnZoneStarted();
    void OnZoneStopped();

    engine::Ref<PlayerTrigger> _trigger;
    int _targetIndex = 0;
    engine::Vector3 _startPos{0.0f};
    engine::Vector3 _targetPos{0.0f};
    float _momentum = 0;
    float _currentXRot = 0;
    float _movementForce = 10;
    float _momentumDrag = 0.03f;
    float _rotationDrag = 0.08f;
    bool _lastMoving = false;
    bool _startMoving = false;
    engine::Ref<engine::Transform> _playerDefault;
    engine::Quaternion _playerDefaultRot = engine::Quat::Identity();
    float _localY = 0;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
