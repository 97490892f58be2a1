#pragma once
// AnimationCurve: a float over time made of keyframes joined by cubic Hermite segments. Clips use
// one per animated axis; tweens and audio roll-off use one to shape a 0..1 factor.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight lines between the keys (tangents set to the segment slopes).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: starts and stops gently.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Piecewise linear through (time, value) pairs in rising time order.
    static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);

    // Before the first key the first value holds, after the last key the last; an empty curve is 0.
    float Evaluate(float time) const {
        // Rigs have many axes that hold one value: those skip the search, inline.
        if (_constant) return _keys.empty() ? 0.0f : _keys.front().value;
        return EvaluateKeys(time);
    }

    // Keeps keys sorted by time.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    bool empty() const { return _keys.empty(); }
    // Every key holds one value (an empty curve too): the curve is that value at every time.
    bool constant() const { return _constant; }
    float startTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float endTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    // The Hermite segment from one key to the next as a cubic in s = (time - key time) / span, so
    // an evaluation is a few multiply-adds: rigs sample many curves every frame.
    struct Segment {
        float inverseSpan = 0;  // 0 for keys at one time, which no evaluation lands between
        float c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    };

    void Prepare();
    float EvaluateKeys(float time) const;

    std::vector<Keyframe> _keys;
    std::vector<Segment> _segments;  // one per pair of neighbouring keys
    bool _constant = true;  // every key holds one value: rigs have many such axes, and skip the search
};

}  // namespace engine
