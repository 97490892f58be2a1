#pragma once
// Tween: moves one value of its object from `from` to `to` over `duration` seconds, shaped by a
// curve. The factor is the linear progress 0..1; playing forward raises it, reverse lowers it, in
// both cases from where it is now. A once-tween that reaches an end disables itself and then runs
// its finished list. Menus stop game time, so tweens run on real time unless told otherwise.
#include "engine/anim/animation_curve.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

class Tween : public Component {
public:
    float duration = 1;
    float delay = 0;  // seconds before a play that starts from rest begins to move
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = true;
    EventList onFinished;

    void OnEnable() override;
    void OnFrame() override;

    float factor() const { return _factor; }
    // Sets the factor (clamped to 0..1) and applies the value at once.
    void SetFactor(float factor);
    bool playingForward() const { return _direction > 0; }

    // Each enables the tween and plays from the current factor.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(!playingForward()); }
    // Back to the start of the current direction (factor 0 forward, 1 reverse), applied at once.
    void ResetToBeginning();
    // Applies the value for `factor` without moving the tween.
    void Sample(float factor);

    static void RegisterEntryPoints(EntryPoints<Tween> e) {
        e.add("PlayForward", &Tween::PlayForward);
        e.add("PlayReverse", &Tween::PlayReverse);
        e.add("Toggle", &Tween::Toggle);
        e.add("ResetToBeginning", &Tween::ResetToBeginning);
    }

protected:
    // Applies the curve's value (0 at `from`, 1 at `to`; may overshoot).
    virtual void Apply(float value) = 0;

private:
    void Finish();

    float _factor = 0;
    float _direction = 1;
    float _delayLeft = 0;
    bool _resting = true;  // not moving since the last end it reached (or ever)
};

}  // namespace engine
