#pragma once
// The animation system: advances every enabled animator once a frame, after the frame's routines
// and before late-frame hooks, in the order the animators were enabled. It keeps the compiled form
// of each controller its animators run, one for all of them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class Animator;
class Transform;
class AnimatorController;
struct CompiledController;
class World;

// One rig object's pose while an animator builds it. Animators take turns with one list the system
// keeps, so the reads, blends and writes of a frame stay in one small, warm buffer.
struct PoseEntry {
    Transform* target = nullptr;  // null when the object is gone
    Vector3 pos{0.0f}, scale{1.0f};
    Quaternion rot{1, 0, 0, 0};
    bool active = true;
    uint16_t mask = 0;  // channels posed this frame
    // One state's sample before blending, a slot per channel: position xyz, Euler degrees xyz,
    // scale xyz, then the active flag (on above 0.5).
    float sample[10] = {};
};

class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world) : _world(&world) {}

    void OnAnimate() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t animatorCount() const { return _animators.size(); }

    // The compiled form of `controller`, shared while some animator holds it; built when there is none.
    std::shared_ptr<const CompiledController> CompiledFor(
        const std::shared_ptr<const AnimatorController>& controller);

private:
    World* _world;
    std::vector<Ref<Animator>> _animators;
    bool _iterating = false;
    bool _removed = false;
    std::vector<std::weak_ptr<const CompiledController>> _compiled;
    std::vector<PoseEntry> _pose;
};

}  // namespace engine
