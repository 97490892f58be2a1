#pragma once
// AnimationClip: keyframed curves on the local position, rotation (Euler degrees) and scale of named
// child objects, plus events at clip times that call entry points by name. Clips are plain data,
// built once by content and shared by every animator that plays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/entry_points.hpp"

namespace engine {

// `Active` switches the object on (value above 0.5) or off; its axis is ignored.
enum class ClipProperty { LocalPosition, LocalRotation, LocalScale, Active };

// One animated axis of one object. `path` names the object below the animator's ('/'-separated,
// empty for the animator's own object); `axis` is 0, 1 or 2 (x, y, z).
struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::LocalPosition;
    int axis = 0;
    AnimationCurve curve;
};

// At `time` seconds into the clip, the entry point `function` is called with `arg` on every
// component of the animator's object that has it.
struct AnimationEvent {
    float time = 0;
    std::string function;
    EntryArg arg;
};

class AnimationClip {
public:
    std::string name;
    // Seconds; when 0 the clip is as long as its longest curve.
    float length = 0;

    explicit AnimationClip(std::string clipName = {}) : name(std::move(clipName)) {}

    void SetCurve(std::string path, ClipProperty property, int axis, AnimationCurve curve);
    // Linear keys on all three axes from (time, value) pairs.
    void SetVectorKeys(const std::string& path, ClipProperty property,
                       const std::vector<std::pair<float, Vector3>>& keys);
    // Events stay sorted by time (stable for equal times).
    void AddEvent(AnimationEvent event);

    const std::vector<ClipCurve>& curves() const { return _curves; }
    const std::vector<AnimationEvent>& events() const { return _events; }
    float duration() const { return length > 0 ? length : _curveLength; }

private:
    std::vector<ClipCurve> _curves;
    std::vector<AnimationEvent> _events;
    float _curveLength = 0;
};

}  // namespace engine
