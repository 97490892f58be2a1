/*
 * Fills a clip with curves and events, keeping one curve for each object path, property and axis
 * and the events in time order.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace engine {

void AnimationClip::SetCurve(std::string path, ClipProperty property, int axis, AnimationCurve curve) {
    // An axis outside 0 to 2 is pulled to the nearest: 5 becomes 2.
    axis = std::clamp(axis, 0, 2);
    _curveLength = std::max(_curveLength, curve.endTime());
    for (auto& c : _curves) {
        if (c.path == path && c.property == property && c.axis == axis) {
            c.curve = std::move(curve);
            return;
        }
    }
    _curves.push_back({std::move(path), property, axis, std::move(curve)});
}

void AnimationClip::SetVectorKeys(const std::string& path, ClipProperty property,
                                  const std::vector<std::pair<float, Vector3>>& keys) {
    // The three axes become separate curves with keys at the same times.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<std::pair<float, float>> points;
        points.reserve(keys.size());
        for (auto& [t, v] : keys) points.emplace_back(t, v[axis]);
        SetCurve(path, property, axis, AnimationCurve::Polyline(points));
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands behind events of equal time, so those keep the order in which they were
    // added.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

}  // namespace engine
