#pragma once
// EnemyFrog: a frog that sits on its lily pad and shoots its tongue at the player. It never moves and
// does not use the enemy's sighting and attack cycle: a few timers of its own run it instead. With the
// player in its arc it swells in warning, then whips its tongue toward where he stood when the warning
// ended, rests while the tip comes back, and idles now and then when he is away. Drawn ice shows with
// its own animation, clears every timer, and the thaw is followed by a short stunned pause.
#include <memory>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/creatures/enemies/enemy.hpp"

namespace engine {
class AudioClip;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class AnchoredLineRenderer;

class EnemyFrog : public Enemy {
public:
    static void DescribeFields(engine::Fields<EnemyFrog> f);

    // --- content settings ----------------------------------------------------------------------
    engine::Ref<AnchoredLineRenderer> tongue;       // the line from the mouth to the tip, shown in a shot
    engine::Ref<engine::SceneObject> tongueTarget;  // the tip, carrying the TongueTarget
    engine::Ref<engine::SceneObject> tongueBackMesh;
    engine::Ref<engine::Transform> tongueTargetPivot;  // both look at the attack point in a shot
    engine::Ref<engine::Transform> tongueBackPivot;
    std::shared_ptr<const engine::AudioClip> attackRetract;  // once, as a shot ends
    std::shared_ptr<const engine::AudioClip> slap;           // once, as the tongue hits the player
    engine::Ref<engine::SceneObject> lilyPad;                // stays behind under the frog's parent
    engine::Ref<engine::SceneObject> sprites;  // mirrored to face the player; unmirrored faces -x

    static constexpr float kAgroRange = 15;
    static constexpr float kSpeedTongueExtend = 25;  // also the attack point's distance
    static constexpr float kSpeedTongueRetract = 50;
    static constexpr float kTimeForAttacking = 0.65f;
    static constexpr float kTimeForWarning = 1.25f;
    static constexpr float kTimeForDelay = 1;
    static constexpr float kIdleMin = 9, kIdleMax = 12;
    static constexpr float kTipHome = 0.25f;  // the tip is hidden once this close to its rest
    static constexpr float kThawPause = 2;

    // --- hooks ---------------------------------------------------------------------------------
    // The lily pad moves under the frog's parent, then the creature's creation.
    void OnCreate() override;
    // The enemy's start; its own ice animation; the tip's rest and the hidden tongue.
    void OnStart() override;
    // The frog's own timers in place of sight and the attack cycle.
    void UpdateAlive() override;
    // "Ice" and "Freeze"; the tongue snaps back and every timer clears.
    void OnIced() override;
    // Back to None, then a pause before anything else.
    void OnThaw() override;
    // The slap, then the enemy's hit.
    void HitPlayer() override;

    void UpdateAttackingTimer();
    void UpdateDelayTimer();
    void UpdateWarningTimer();
    void UpdateIdleTimer();
    // Mirrors the sprites.
    void CalibrateFacing();

    bool isWarning() const { return _isWarning; }
    bool isAttacking() const { return _isAttacking; }
    bool isTongueExtended() const { return _isTongueExtended; }
    bool inAttackArc() const { return _inAttackArc; }
    bool validTarget() const { return _validTarget; }
    bool thawing() const { return _thawing; }
    bool isSpriteFlipped() const { return _isSpriteFlipped; }
    float facingAngle() const { return _facingAngle; }
    engine::Vector3 attackPoint() const { return _attackPoint; }
    engine::Vector3 tongueStartPosition() const { return _tongueStartPosition; }
    float timeForIdle() const { return _timeForIdle; }
    // Every timer, for the tests of a freeze: warning, attack, rest, idle.
    float timersSum() const { return _timerWarning + _timerAttacking + _timerDelay + _timerIdle; }

private:
    engine::Routine WaitForThaw();
    void ShowTongue(bool shown);

    engine::Ref<engine::Renderer> _tongueRenderer;
    engine::Ref<engine::Renderer> _tongueTargetRenderer;
    engine::Ref<engine::Renderer> _tongueBackRenderer;
    engine::Vector3 _attackPoint{0.0f};
    engine::Vector3 _playerPosition{0.0f};
    engine::Vector3 _tongueStartPosition{0.0f};
    engine::Vector3 _attackDirection{0.0f};
    float _facingAngle = 0;
    float _tongueStartDistance = 0;
    float _playerDistance = 0;
    float _agroRange = kAgroRange;
    float _timerAttacking = 0;
    float _timerWarning = 0;
    float _timerIdle = 0;
    float _timeForIdle = kIdleMin;
    float _timerDelay = 0;
    bool _isAttacking = false;
    bool _inAttackArc = false;
    bool _validTarget = false;
    bool _isTongueExtended = false;
    bool _isWarning = false;
    bool _isSpriteFlipped = false;
    bool _toggleIdleAnimation = false;
    bool _isAttackPoint = false;
    bool _thawing = false;
};

}  // namespace game
