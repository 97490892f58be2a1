#pragma once
// CompiledController: an AnimatorController with its names resolved to indices, as animators run it.
// It is built once per controller and world and shared by every animator running that controller,
// so a crowd of figures reads one copy each frame instead of one scattered copy per figure.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/anim/animator_controller.hpp"

namespace engine {

struct CompiledController {
    // A condition with its parameter resolved: the frame tests every transition of every layer.
    struct Condition {
        int param = -1;                                             // -1 never holds
        AnimatorParameterType type = AnimatorParameterType::Float;  // of the parameter, when it exists
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool consumesTriggers = false;
        bool hasExitTime = false;
        float exitTime = 1;
        float duration = 0;
        float offset = 0;
    };
    // A clip curve on a binding's pose sample slot. The clip's curves are copied next to each other
    // here, and those that hold one value are split off as just that value: a crowd of figures
    // samples them all every frame.
    struct Curve {
        int binding = 0;
        int slot = 0;
        AnimationCurve curve;
    };
    struct Constant {
        int binding = 0;
        int slot = 0;
        float value = 0;
    };
    struct State {
        float length = 1;
        float speed = 1;
        bool loop = true;
        const AnimationClip* clip = nullptr;  // held by the controller; its events are read as they are
        std::vector<Curve> curves;
        std::vector<Constant> constants;
        std::vector<std::pair<int, uint16_t>> touched;  // bindings the clip animates, with channels
        // Bindings with position, rotation or scale axes the clip leaves alone, with those groups:
        // their samples start from the current pose. The clip sets every other slot it touches.
        std::vector<std::pair<int, uint16_t>> seeded;
        std::vector<Transition> transitions;
        // No transition out of it (from any state either) waits on an exit time: one can only
        // start when a parameter changes.
        bool parametersOnly = true;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> any;
        int defaultState = -1;
        bool ikPass = false;
    };

    // Held so the clips stay valid, and so no other controller can take its address while this is
    // shared.
    std::shared_ptr<const AnimatorController> controller;
    std::vector<Layer> layers;
    bool ikPass = false;  // some layer has an IK pass
    // The rig objects the clips animate, by path below the animator's object.
    std::vector<std::string> paths;
    // Per path: the channels some state animates; a frame reads only those from the object. Only
    // the paths some clip switches on or off read the object's flag, the others only its transform.
    std::vector<uint16_t> channels;

    // Logs each unknown state or parameter the controller names.
    static std::shared_ptr<const CompiledController> Build(
        std::shared_ptr<const AnimatorController> controller);
};

// Pose channels, one bit per axis: position xyz, rotation xyz, scale xyz; then the active flag.
// A state's sample of a pose has one slot per bit, in the same order.
namespace PoseChannel {
constexpr uint16_t kPosition = 0x007, kRotation = 0x038, kScale = 0x1C0, kActive = 0x200;
constexpr int kPositionSlot = 0, kRotationSlot = 3, kScaleSlot = 6, kActiveSlot = 9, kSlots = 10;
}  // namespace PoseChannel

}  // namespace engine
