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
inline std::span<const FieldEnumName> FieldEnumNames(TweenStyle) {
    static constexpr FieldEnumName names[] = {{"Once", 0}, {"Loop", 1}, {"PingPong", 2}};
    return names;
}

class Tween : public Component {
public:
    float duration = 1;
    float delay = 0;  // seconds before a play that starts from rest begins to move
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = true;
    EventList onFinished;

    static void DescribeFields(Fields<Tween> f) {
        f.add("duration", &Tween::duration, 0.0f, 3600.0f)
            .add("delay", &Tween::delay, 0.0f, 3600.0f)
            .add("style", &Tween::style)
            .add("ignoreTimeScale", &Tween::ignoreTimeScale)
            .add("onFinished", &Tween::onFinished);
    }
    // Last, after the values it samples: setting the factor moves the object at once.
    static void DescribeFactor(Fields<Tween> f) { f.add("factor", &Tween::factor, &Tween::SetFactor); }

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
