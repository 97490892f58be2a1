#pragma once
// CompiledController: an AnimatorController with its names resolved to indices, as animators run it.
// It is built once per controller and world and shared by every animator running that controller,
// so a crowd of figures reads one copy each frame instead of one scattered copy per figure.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.hpp"

namespace engine {

struct CompiledController {
    // A transition with its parameters resolved: the frame tests every transition of every layer.
    struct Transition {
        int destination = -1;
        std::vector<int> params;                   // per condition; -1 never holds
        std::vector<AnimatorParameterType> types;  // per condition, of the parameter (when it exists)
        bool consumesTriggers = false;
        const AnimatorTransition* source = nullptr;
    };
    struct State {
        float length = 1;
        std::vector<int> curveBinding;                  // binding index per clip curve
        std::vector<std::pair<int, uint16_t>> touched;  // bindings the clip animates, with channels
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> any;
        int defaultState = -1;
    };

    // Held so the transitions' sources stay valid, and so no other controller can take its address
    // while this is shared.
    std::shared_ptr<const AnimatorController> controller;
    std::vector<Layer> layers;
    // The rig objects the clips animate, by path below the animator's object.
    std::vector<std::string> paths;
    // Per path: whether some clip switches the object on or off. Only those read the object's flag
    // each frame; the others never touch their object, only its transform.
    std::vector<bool> switched;

    // Logs each unknown state or parameter the controller names.
    static std::shared_ptr<const CompiledController> Build(
        std::shared_ptr<const AnimatorController> controller);
};

// Pose channels, one bit per axis: position xyz, rotation xyz, scale xyz; then the active flag.
namespace PoseChannel {
constexpr uint16_t kPosition = 0x007, kRotation = 0x038, kScale = 0x1C0, kActive = 0x200;
}

}  // namespace engine
