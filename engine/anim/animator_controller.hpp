#pragma once
// AnimatorController: the plain-data state machine an Animator runs. Content builds one per rig in
// code and shares it (std::shared_ptr<const AnimatorController>) between every animator of that rig;
// it is registered as a typed resource by path. Per-animator state lives in the Animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equals threshold
    NotEqual,  // int differs from threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken when every condition holds and, with hasExitTime, once the source state's normalised time
// reaches exitTime (below 1 on a looping state: each time a loop passes that point).
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds of cross-fade; 0 switches at once
    float offset = 0;    // normalised time the destination starts at
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then lasts one second
    float speed = 1;
    bool loop = true;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;   // the first layer always counts fully
    std::string defaultState;  // empty: the first state
    bool ikPass = false;       // limb goals are asked for after this layer is posed
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorState* FindState(std::string_view stateName);
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

    AnimatorControllerLayer& AddLayer(std::string layerName, float defaultWeight = 1);
    AnimatorController& AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimatorController& AddFloat(std::string parameterName, float defaultValue = 0);
    AnimatorController& AddInt(std::string parameterName, int defaultValue = 0);
    AnimatorController& AddBool(std::string parameterName, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string parameterName);
    // -1 when there is none.
    int FindParameter(std::string_view parameterName) const;
};

}  // namespace engine
