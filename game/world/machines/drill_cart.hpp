#pragma once
// DrillCart: the miners' cart on the tracks. A launch sends it from piece to piece, fast at first
// and settling to `moveTime` a piece; curves take twice as long and are driven as a run-in, an arc
// about a pivot and a run-out. At the end of the line it turns round and waits to be launched back.
// `stuck` holds it where a rock blocks the way; whatever clears the way clears the flag. Its object
// carries the tag "Drill", by which zones and bosses know it.
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/entry_points.hpp"
#include "engine/object/fields.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class TrackPiece;

class DrillCart : public engine::Component {
public:
    static constexpr const char* kTag = "Drill";

    bool moveTrigger = false;  // polled; launchers set it
    engine::Ref<TrackPiece> currentTrack;
    bool moving = false;
    bool rotating = false;
    bool stuck = false;  // content; rocks clear it
    bool slow = false;   // set by destroy zones while the wall is drilled
    bool destroying = false;
    bool backwards = false;
    bool flipOnStart = false;  // content: the cart starts facing backwards
    float moveTime = 1;        // seconds per piece once the launch boost is gone
    float moveTimer = 0;
    engine::Vector3 startPos{0.0f};
    engine::Vector3 targetPos{0.0f};  // during a curve, the pivot of its arc
    float rotateTime = 2;             // the turnaround at the end of the line
    float rotateTimer = 0;

    // Takes the animator, the running sound and the particles, and switches the particles off.
    void OnCreate() override;
    void OnEnable() override;
    // Faces backwards when the content asks, and takes the nearest piece as the current one.
    void OnStart() override;
    void OnFrame() override;

    // Launches the cart from its current piece.
    void MoveAlongTracks();
    // Reverses the cart's facing: the drill end, its particles and its collider go to the other side.
    void Flip();
    // Bound by content; the cart breaks nothing itself.
    void Break() {}

    float moveTimeModifier() const { return _moveTimeModifier; }
    bool lastTrackWasCurved() const { return _lastTrackWasCurved; }
    bool drillParticlesOn() const { return _particlesEnabled; }
    bool stuckParticlesOn() const { return _stuckParticlesEnabled; }
    engine::SceneObject* particleParent() const;

    static void DescribeFields(engine::Fields<DrillCart> f);
    static void RegisterEntryPoints(engine::EntryPoints<DrillCart> e) {
        e.add("MoveAlongTracks", &DrillCart::MoveAlongTracks);
        e.add("Flip", &DrillCart::Flip);
        e.add("Break", &DrillCart::Break);
    }

private:
    void StepIdle();
    void StepMoving();
    // The time step after a destroy zone's slowing; false when the cart has just stopped for good.
    bool SlowedStep(float& step);
    void DecayBoost();
    engine::Vector3 CurvePosition(float t);
    void Face(const engine::Vector3& from, const engine::Vector3& to);
    void Arrive();
    void EndOfLine();
    void PrepareToMoveCurved();
    // A straight move from the cart's position to `piece`, which becomes current.
    void MoveStraightTo(TrackPiece& piece);
    bool NextIsCurved() const;
    void ShowDrillParticles(bool on);
    void ShowStuckParticles(bool on);
    void UpdateAnimator();
    void PlayRunningSound(bool on);

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::BoxCollider> _collider;
    float _moveTimeModifier = 1;
    float _fastMoveAmount = 0.75f;
    float _moveResistance = 0.5f;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::SceneObject> _particleParent;
    bool _particlesEnabled = false;
    std::vector<engine::Ref<engine::ParticleSystem>> _stuckParticles;
    engine::Ref<engine::SceneObject> _stuckParticleParent;
    bool _stuckParticlesEnabled = false;
    float _stopTimer = 2;
    // Curve geometry.
    engine::Vector3 _startDir{0.0f}, _endDir{0.0f};
    float _startRad = 0, _endRad = 0;
    engine::Vector3 _curvePoint1{0.0f}, _curvePoint2{0.0f}, _curveEnd{0.0f};
    float _midValue = 0.5f;
    float _turnRadius = 0.3f;
    float _curveCutoff = 0.36f;
    bool _lastTrackWasCurved = false;
    int _correctionUpdates = 0;
};

}  // namespace game
