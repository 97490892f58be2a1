/*
 * Turns keyframes into ready-made cubic coefficients, so that evaluating a curve is a search and a
 * few multiplications. The constructor and AddKey both put the keys in time order and then call
 * Prepare, which rebuilds the segments and the constant flag; a change to the keys without that
 * call would leave Evaluate with stale data. The named builders differ in the tangents they
 * choose.
 */
#include "engine/anim/animation_curve.hpp"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    Prepare();
}

void AnimationCurve::Prepare() {
    // The tangents count too: two keys of equal value with sloping tangents still bulge in
    // between.
    _constant = std::all_of(_keys.begin(), _keys.end(), [&](const Keyframe& k) {
        return k.value == _keys.front().value && k.inTangent == 0 && k.outTangent == 0;
    });
    // Without the empty case, size() - 1 would wrap to a huge number.
    _segments.assign(_keys.empty() ? 0 : _keys.size() - 1, Segment{});
    for (size_t i = 0; i < _segments.size(); ++i) {
        const Keyframe& a = _keys[i];
        const Keyframe& b = _keys[i + 1];
        float dt = b.time - a.time;
        if (dt <= 0) continue;
        float m0 = dt * a.outTangent, m1 = dt * b.inTangent;
        // From (0, 0) to (2, 10) with flat tangents this gives 0.5, 0, 0, 30 and -20; at time 1, s
        // is 0.5 and the value is 0.5 * 0.5 * (30 - 10) = 5.
        _segments[i] = {1.0f / dt, a.value, m0, 3 * (b.value - a.value) - 2 * m0 - m1,
                        2 * (a.value - b.value) + m0 + m1};
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // One key avoids dividing by a zero span and keeps the end value.
    if (t1 == t0) return AnimationCurve({{t0, v1, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t1 == t0) return AnimationCurve({{t0, v1, 0, 0}});
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Keyframe k{points[i].first, points[i].second, 0, 0};
        if (i > 0) {
            float dt = points[i].first - points[i - 1].first;
            // Two points at one time make a step: the slope between them is 0 and the curve goes
            // on from the later point.
            k.inTangent = dt > 0 ? (points[i].second - points[i - 1].second) / dt : 0.0f;
        }
        if (i + 1 < points.size()) {
            float dt = points[i + 1].first - points[i].first;
            k.outTangent = dt > 0 ? (points[i + 1].second - points[i].second) / dt : 0.0f;
        }
        keys.push_back(k);
    }
    return AnimationCurve(std::move(keys));
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
    Prepare();
}

float AnimationCurve::EvaluateKeys(float time) const {
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // First key after `time`; curves are short, but rigs sample many of them every frame.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.end()) return _keys.back().value;  // a time that is not a number
    const Keyframe& a = *(next - 1);
    const Segment& g = _segments[static_cast<size_t>(next - _keys.begin()) - 1];
    float s = (time - a.time) * g.inverseSpan;
    return g.c0 + s * (g.c1 + s * (g.c2 + s * g.c3));
}

}  // namespace engine
