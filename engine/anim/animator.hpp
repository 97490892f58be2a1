#pragma once
// Animator: runs an AnimatorController on a scene object. Once a frame, after the frame's routines,
// the animation system advances it: parameters drive transitions, each layer's state samples its clip
// onto the rig (named children's local position, rotation and scale), clip events call entry points
// on this object by name, and an IK pass lets components set limb goals.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/compiled_controller.hpp"
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace engine {

class Transform;
class AnimationSystem;
struct PoseEntry;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Implemented by a component on the animator's object that sets limb goals.
class AnimatorIKReceiver {
public:
    // Called each frame after a layer with an IK pass has been posed.
    virtual void OnAnimatorIK(int layerIndex) = 0;

protected:
    ~AnimatorIKReceiver() = default;
};

class Animator final : public Component {
public:
    float speed = 1;
    // Off for animators driven by shared code that sets parameters some controllers lack.
    bool logWarnings = true;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Kept for content that switches it; clips move the rig's children, never the animator's own
    // object through the world, so nothing reads it.
    bool applyRootMotion = false;
    // Paths below this object of the limb ends that IK goals move (left foot, right foot, left hand,
    // right hand); an empty path has no IK.
    std::array<std::string, 4> ikLimbs;

    static void DescribeFields(Fields<Animator> f) {
        f.add("controller", &Animator::controller, &Animator::SetController)
            .add("speed", &Animator::speed, -100.0f, 100.0f)
            .add("logWarnings", &Animator::logWarnings)
            .add("applyRootMotion", &Animator::applyRootMotion);
    }

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : _controller(std::move(controller)) {}
    Animator(const Animator& other);
    ~Animator() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- the controller ----------------------------------------------------------------------------
    // Swaps the state machine at run time: parameters take their defaults, layers their default states.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    // Finds the animated children again (after the rig's hierarchy changed).
    void Rebind();

    // --- parameters: an unknown name (or one of another type) logs a warning and changes nothing ----
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    // Whether the trigger is set and not yet used by a transition.
    bool GetTrigger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // --- states and layers ------------------------------------------------------------------------
    // Jumps to `state` at `normalizedTime`; layer -1 is the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // Empty when the layer does not exist.
    std::string currentStateName(int layer = 0) const;
    bool IsInState(int layer, std::string_view state) const { return currentStateName(layer) == state; }
    // Unwrapped: 1.5 is half-way through the second loop.
    float normalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    std::string nextStateName(int layer = 0) const;

    // --- limb goals (read by the IK pass; weights 0..1) ---------------------------------------------
    void SetIKPosition(AvatarIKGoal goal, const Vector3& worldPosition);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& worldRotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return _ik[Index(goal)].position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return _ik[Index(goal)].rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return _ik[Index(goal)].positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return _ik[Index(goal)].rotationWeight; }

private:
    friend class AnimationSystem;
    // One frame of animation, posed in the system's buffer.
    void Advance(float scaledDeltaTime, float unscaledDeltaTime, std::vector<PoseEntry>& pose);

    struct LayerState {
        int state = -1;
        float time = 0;     // seconds into the state, unwrapped
        bool fresh = true;  // events at the start time still fire
        int next = -1;      // cross-fading into this state
        float nextTime = 0;
        bool nextFresh = true;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        // The state and parameter changes with which no transition held, while the state's
        // transitions test parameters only.
        int settledState = -1;
        uint64_t settledAt = 0;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct IKGoal {
        Vector3 position{0.0f};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct PendingEvent {
        const AnimationEvent* event;
    };

    static int Index(AvatarIKGoal g) { return static_cast<int>(g); }
    bool EnsureCompiled() const;
    void ResetToDefaults();
    void ResetStates();
    void ResolveBindings();
    // The index of a parameter of that name and type; -1 (with a warning when asked) otherwise.
    int FindParam(std::string_view name, AnimatorParameterType type, bool warn = true) const;
    template <class T>
    void SetParam(std::string_view name, AnimatorParameterType type, T ParamValue::*field, T value);
    float StateLength(int layer, int state) const;
    void AdvanceLayer(int layerIndex, float dt);
    void CollectEvents(int layerIndex, int state, float from, float to, bool inclusive);
    bool TryTransitions(int layerIndex, float previousTime);
    bool ConditionsHold(const CompiledController::Transition& t) const;
    void StartTransition(int layerIndex, int destination, const CompiledController::Transition& t);
    void ReadPose(std::vector<PoseEntry>& pose);
    void SampleLayer(int layerIndex, std::vector<PoseEntry>& pose);
    void SampleState(int layerIndex, int state, float time, float weight, std::vector<PoseEntry>& pose);
    void WritePose(std::vector<PoseEntry>& pose);
    void RunIKPass(int layerIndex);
    void DispatchEvents();

    std::shared_ptr<const AnimatorController> _controller;
    mutable std::shared_ptr<const CompiledController> _compiled;
    // The rig objects the clips animate, by the compiled controller's paths.
    std::vector<Ref<Transform>> _targets;
    std::vector<LayerState> _layers;
    std::vector<ParamValue> _params;
    uint64_t _paramChanges = 0;  // counts changes of parameter values
    std::vector<PendingEvent> _pendingEvents;
    std::array<IKGoal, 4> _ik{};
    std::array<Ref<Transform>, 4> _ikTargets{};
    bool _bound = false;
    bool _registered = false;
    bool _wasDisabled = false;
};

}  // namespace engine
