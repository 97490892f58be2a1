/*
 * Moves a cart along linked track pieces by interpolating between points over time. OnFrame runs
 * StepIdle or StepMoving, then brings particles and animator in line with the flags.
 * MoveAlongTracks sets up the first stretch; StepMoving advances `moveTimer` and, when the
 * stretch's time is used up, calls Arrive, which picks a straight, a curve or the end of the line.
 * While the cart runs, `currentTrack` is generally the piece it is heading for or the curve it is
 * in, not the one it left. A piece's `nextTrack` is read after GetNextTrack has been called on it.
 */
#include "game/world/machines/drill_cart.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "game/world/machines/track_piece.hpp"

namespace game {

namespace {

constexpr const char* kBackwardsState = "Drill_Cart_Inactive_Backwards";

std::vector<engine::Ref<engine::ParticleSystem>> ParticlesUnder(engine::SceneObject& parent) {
    std::vector<engine::Ref<engine::ParticleSystem>> out;
    for (engine::ParticleSystem* p : parent.GetAllInChildren<engine::ParticleSystem>(true))
        out.emplace_back(p);
    return out;
}

}  // namespace

void DrillCart::DescribeFields(engine::Fields<DrillCart> f) {
    f.add("stuck", &DrillCart::stuck).add("flipOnStart", &DrillCart::flipOnStart);
    f.add("moveTime", &DrillCart::moveTime, 0.01f, 100.0f);
    f.add("rotateTime", &DrillCart::rotateTime, 0.0f, 100.0f);
}

engine::SceneObject* DrillCart::particleParent() const { return _particleParent.get(); }

void DrillCart::OnCreate() {
    _anim = GetComponentInChildren<engine::Animator>();
    if (_anim) _anim->logWarnings = false;
    _audioSource = GetComponent<engine::AudioSource>();
    _collider = GetComponent<engine::BoxCollider>();
    if (engine::SceneObject* drill = sceneObject().FindChild("DrillParticles")) {
        _particleParent = drill;
        _particles = ParticlesUnder(*drill);
        // Set to true first because ShowDrillParticles returns early when the state already
        // matches; without this the call below would switch nothing off. The stuck particles need
        // the same.
        _particlesEnabled = true;
        ShowDrillParticles(false);
    }
    if (engine::SceneObject* dust = sceneObject().FindChild("StuckParticles")) {
        _stuckParticleParent = dust;
        _stuckParticles = ParticlesUnder(*dust);
        _stuckParticlesEnabled = true;
        ShowStuckParticles(false);
    }
}

void DrillCart::OnEnable() {
    if (flipOnStart && _anim) _anim->Play(kBackwardsState);
}

void DrillCart::OnStart() {
    if (flipOnStart) {
        Flip();
        if (_anim) _anim->Play(kBackwardsState);
    }
    const engine::Vector3 here = transform().position();
    TrackPiece* nearest = nullptr;
    float best = 0;
    for (TrackPiece* piece : world().FindObjectsOfType<TrackPiece>()) {
        const float d = engine::Distance(piece->center(), here);
        // On a tie the piece found first stays. With no pieces `currentTrack` ends up null and a
        // launch does nothing.
        if (!nearest || d < best) {
            nearest = piece;
            best = d;
        }
    }
    currentTrack = nearest;
}

// The transform is not turned: `backwards` makes Face look against the travel. A cart that ran
// towards +z and now returns towards -z keeps its rotation, and only the drill end changes sides.
// Particles at (0.2, 1, 3) go to (-0.2, 1, -3), and a second Flip brings them back.
void DrillCart::Flip() {
    rotating = false;
    rotateTimer = 0;
    backwards = !backwards;
    if (!_particleParent) return;
    engine::Vector3 p = _particleParent->transform().localPosition();
    _particleParent->transform().SetLocalPosition({-p.x, p.y, -p.z});
    if (_collider) {
        const engine::Vector3 c = _collider->center();
        _collider->SetCenter({c.x, c.y, -c.z});
    }
}

void DrillCart::PlayRunningSound(bool on) {
    if (!_audioSource) return;
    if (on) {
        _audioSource->Play();
    } else {
        _audioSource->Stop();
    }
}

void DrillCart::MoveAlongTracks() {
    if (!currentTrack) return;
    currentTrack->Reset();
    currentTrack->GetNextTrack(nullptr);
    moving = true;
    PlayRunningSound(true);
    TrackPiece* next = currentTrack->nextTrack.get();
    if (currentTrack->trackType == TrackType::Launcher && next && next->IsCurved()) {
        // The launch starts from the curve; it needs the way on from there.
        currentTrack = next;
        next->GetNextTrack(nullptr);
    }
    startPos = currentTrack->center();
    if (TrackPiece* target = currentTrack->nextTrack.get()) {
        targetPos = target->center();
        currentTrack = target;
        target->GetNextTrack(nullptr);
    } else {
        moving = false;
        PlayRunningSound(false);
        // With nowhere to go the cart just settles on its own piece's centre.
        transform().SetPosition(startPos);
    }
    // The modifier is taken off `moveTime`. With `moveTime` 1 a normal launch starts at about 0.25
    // s a piece, while one made when stuck starts at about 1.75 s. The slow value keeps until the
    // cart is freed, as it decays only in StepMoving.
    _moveTimeModifier = stuck ? -_fastMoveAmount : _fastMoveAmount;
}

void DrillCart::OnFrame() {
    if (!moving || stuck) {
        StepIdle();
    } else {
        StepMoving();
    }
    // Only switches off; StepMoving switches them on.
    if (_particlesEnabled && (!slow || !moving)) ShowDrillParticles(false);
    if (stuck) {
        if (!_stuckParticlesEnabled && !destroying) ShowStuckParticles(true);
    } else if (_stuckParticlesEnabled) {
        ShowStuckParticles(false);
    }
    UpdateAnimator();
}

void DrillCart::StepIdle() {
    // A launch asked for during the turnaround is not lost: `moveTrigger` stays set and is taken
    // up once Flip has cleared `rotating`.
    if (rotating && !destroying) {
        rotateTimer += time().deltaTime();
        if (rotateTimer >= rotateTime) {
            if (_anim) _anim->ResetTrigger("Rotate");
            Flip();
        }
    } else if (moveTrigger) {
        moveTrigger = false;
        MoveAlongTracks();
    }
}

// A slowed cart moves at a quarter of its pace. Once `destroying` is set it moves at a fifth while
// `_stopTimer` counts down in unslowed time, so its 2 seconds give only 0.4 s worth of travel
// before the cart stops.
bool DrillCart::SlowedStep(float& step) {
    if (!slow) return true;
    if (!destroying) {
        step *= 0.25f;
        return true;
    }
    _stopTimer -= time().deltaTime();
    step /= 5;
    if (_stopTimer > 0) return true;
    moving = false;
    stuck = true;
    if (_anim) {
        _anim->SetTrigger("PowerOff");
        _anim->speed = 1;
    }
    return false;
}

// The modifier loses a share of itself each frame, so it would only creep towards 0 and is snapped
// there below 0.01. A boost of 0.75 drops by 0.00625 in the first 1/60 s and is gone after a
// little under nine seconds. A negative modifier rises to 0 in the same way.
void DrillCart::DecayBoost() {
    if (_moveTimeModifier == 0) return;
    const float d = _moveTimeModifier * _moveResistance * time().deltaTime();
    _moveTimeModifier -= d;
    if ((d > 0 && _moveTimeModifier < 0.01f) || (d < 0 && _moveTimeModifier > -0.01f)) _moveTimeModifier = 0;
}

bool DrillCart::NextIsCurved() const {
    TrackPiece* next = currentTrack ? currentTrack->nextTrack.get() : nullptr;
    return next && next->IsCurved();
}

void DrillCart::StepMoving() {
    if (!currentTrack) {
        // The piece it was running to has gone: the run ends where the cart is.
        moving = false;
        PlayRunningSound(false);
        return;
    }
    float step = time().deltaTime();
    if (!SlowedStep(step)) return;
    moveTimer += currentTrack->IsCurved() ? step * 0.5f : step;
    DecayBoost();
    const engine::Vector3 p0 = transform().position();
    const float t = moveTimer / (moveTime - _moveTimeModifier);
    engine::Vector3 p = p0;
    // Set on entering a curve, so here it tells whether the present stretch is a curve.
    // `targetPos` is then a pivot and must not be used as a destination.
    if (!_lastTrackWasCurved) {
        p = engine::Lerp(startPos, targetPos, std::clamp(t, 0.0f, 1.0f));
    } else {
        p = CurvePosition(t);
    }
    transform().SetPosition(p);
    Face(p0, p);
    if (moveTimer >= moveTime - _moveTimeModifier) {
        // The time left over goes into the next stretch: arriving at 1.02 with a piece time of 1
        // starts it at 0.02.
        moveTimer -= moveTime - _moveTimeModifier;
        Arrive();
    }
    if (slow && !destroying && !_particlesEnabled) ShowDrillParticles(true);
}

// With `_midValue` 0.5, `m` is 0.25: the run-in lasts until t = 0.25, the arc until 0.75 and the
// run-out until the end. This may also write `moveTimer`, which StepMoving tests right after, so a
// curve cut short arrives in the same frame.
engine::Vector3 DrillCart::CurvePosition(float t) {
    const float m = (1 - _midValue) * 0.5f;
    // A curve straight into another ends early; the full time of a piece, so that a cart still
    // slowed by a stuck launch ends it too.
    const float pieceTime = std::max(moveTime, moveTime - _moveTimeModifier);
    const bool nextCurved = NextIsCurved();
    // With `_curveCutoff` 0.36 the cut comes once t passes 0.64.
    if (nextCurved && t > 1 - _curveCutoff) moveTimer = pieceTime;
    if (t < m) return engine::Lerp(startPos, _curvePoint1, t / m);
    if (t > m + _midValue) {
        // Reached when one frame jumps over the rest of the arc. The cart stays put, as there is
        // no run-out before another curve.
        if (nextCurved) {
            moveTimer = pieceTime;
            return transform().position();
        }
        return engine::Lerp(_curvePoint2, _curveEnd, (t - m - _midValue) / m);
    }
    // Blending direction and radius separately keeps the cart on an arc around the pivot; blending
    // the two end points would cut straight across.
    const float s = (t - m) / _midValue;
    const engine::Vector3 dir = engine::Normalized(engine::Lerp(_startDir, _endDir, s));
    return targetPos + dir * (_startRad + (_endRad - _startRad) * s);
}

// A turn under 90 degrees closes half of the remaining angle per call, which smooths the curves. A
// larger one is ignored four times and taken at once on the fifth, so a brief backward step does
// not spin the cart. The count is not cleared by small turns in between.
void DrillCart::Face(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 travel = backwards ? from - to : to - from;
    // A move this small gives no usable direction.
    if (engine::SqrMagnitude(travel) < 1e-12f) return;
    const engine::Quaternion look = engine::Quat::LookRotation(engine::Normalized(travel));
    const engine::Quaternion now = transform().rotation();
    if (engine::Quat::Angle(now, look) < 90) {
        transform().SetRotation(engine::Quat::Slerp(now, look, 0.5f));
        return;
    }
    if (++_correctionUpdates > 4) {
        transform().SetRotation(look);
        _correctionUpdates = 0;
    }
}

void DrillCart::MoveStraightTo(TrackPiece& piece) {
    currentTrack = piece;
    piece.GetNextTrack(nullptr);
    // Starts from where the cart is, not from a piece's centre, so that the path has no jump.
    startPos = transform().position();
    targetPos = piece.center();
    _lastTrackWasCurved = false;
}

// On a straight, `currentTrack` is the piece just reached. After a curve it is still the curve,
// though the run-out has ended on the piece beyond, so it is moved on by one before the next
// stretch is chosen.
void DrillCart::Arrive() {
    TrackPiece* next = currentTrack->nextTrack.get();
    if (!next) {
        if (!rotating && !destroying) EndOfLine();
        return;
    }
    next->GetNextTrack(nullptr);
    if (next->IsCurved()) {
        PrepareToMoveCurved();
        return;
    }
    if (_lastTrackWasCurved) {
        // The run-out of a curve has brought the cart to this piece's centre.
        currentTrack = next;
        next->GetNextTrack(nullptr);
        if (TrackPiece* after = next->nextTrack.get()) after->GetNextTrack(nullptr);
        _lastTrackWasCurved = next->IsCurved();
        // Equal ends hold the cart still if no further stretch is set up below.
        startPos = targetPos = next->center();
    }
    TrackPiece* ahead = currentTrack->nextTrack.get();
    // The line ends right after a curve: the cart waits out one piece's time on the spot, and the
    // next Arrive finds no next piece and calls EndOfLine.
    if (!ahead) return;
    if (ahead->IsCurved()) {
        PrepareToMoveCurved();
    } else {
        MoveStraightTo(*ahead);
    }
}

void DrillCart::EndOfLine() {
    moving = false;
    PlayRunningSound(false);
    // The next launch does not reset the timer, so it must be zero from here.
    moveTimer = 0;
    rotating = true;
    transform().SetPosition(targetPos);
    if (_anim) _anim->SetTrigger("Rotate");
}

void DrillCart::PrepareToMoveCurved() {
    // Coming from a curve that was cut short, the new one starts part way in: with `moveTime` 1
    // and no boost, 0.36 is already past the run-in.
    if (_lastTrackWasCurved) moveTimer = _curveCutoff;
    const engine::Vector3 P = currentTrack->center();
    TrackPiece* curve = currentTrack->nextTrack.get();
    currentTrack = curve;
    curve->GetNextTrack(nullptr);
    TrackPiece* after = curve->nextTrack.get();
    if (!after) {
        // A curve at the end of the line: the run ends at its centre, as at a line's end.
        MoveStraightTo(*curve);
        return;
    }
    _lastTrackWasCurved = curve->IsCurved();
    startPos = transform().position();
    const engine::Vector3 Q = after->center();
    // P and Q are opposite corners of a rectangle along the axes, and a and b are the other two.
    // The one nearer the curve's centre is the outer corner, and the pivot lies on the inner side.
    const engine::Vector3 a{P.x, P.y, Q.z};
    const engine::Vector3 b{Q.x, Q.y, P.z};
    const engine::Vector3 c = curve->center();
    const bool aOuter = engine::Distance(a, c) <= engine::Distance(b, c);
    const engine::Vector3 outer = aOuter ? a : b;
    const engine::Vector3 inner = aOuter ? b : a;
    // In x and z, with P (0, 0), the curve at (0, 10) and Q (10, 10), the outer corner is (0, 10)
    // and the inner (10, 0). At `_turnRadius` 0.3 the pivot is (7, 3) and the arc runs from (0, 3)
    // to (7, 10), with radius 7 at both ends.
    targetPos = inner + (outer - inner) * _turnRadius;
    _curvePoint1 = P + (outer - P) * _turnRadius;
    _curvePoint2 = Q + (outer - Q) * _turnRadius;
    _curveEnd = Q;
    _startDir = engine::Normalized(_curvePoint1 - targetPos);
    _endDir = engine::Normalized(_curvePoint2 - targetPos);
    _startRad = engine::Distance(_curvePoint1, targetPos);
    _endRad = engine::Distance(_curvePoint2, targetPos);
}

void DrillCart::ShowDrillParticles(bool on) {
    // Callers may ask every frame: with the state unchanged nothing restarts.
    if (!_particleParent || _particlesEnabled == on) return;
    _particlesEnabled = on;
    if (on) _particleParent->SetActive(true);
    for (const auto& p : _particles) {
        if (!p) continue;
        if (on) {
            p->sceneObject().SetActive(true);
            p->Play();
        } else {
            p->Stop();
            // Removes the particles still in the air along with the emission.
            p->Clear();
            p->sceneObject().SetActive(false);
        }
    }
}

void DrillCart::ShowStuckParticles(bool on) {
    if (!_stuckParticleParent || _stuckParticlesEnabled == on) return;
    _stuckParticlesEnabled = on;
    for (const auto& p : _stuckParticles) {
        if (!p) continue;
        if (on) {
            p->sceneObject().SetActive(true);
            p->Play();
        } else {
            p->Stop();
            p->sceneObject().SetActive(false);
        }
    }
}

// Runs last in OnFrame, so its speed replaces any set earlier in the frame.
void DrillCart::UpdateAnimator() {
    if (!_anim) return;
    _anim->SetBool("Moving", moving);
    _anim->SetBool("Rotating", rotating && !destroying);
    _anim->speed = stuck ? (destroying ? 0.3f : 0.5f) : 1.0f;
}

}  // namespace game
