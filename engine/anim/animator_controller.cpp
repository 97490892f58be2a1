/*
 * Builds a controller by appending layers, states and parameters to its vectors, and finds them
 * again by a linear scan on name. Names are not checked for duplicates, so the earliest match
 * wins. Adding a layer or state returns the new element to fill in, while adding a parameter
 * returns the controller so that calls chain.
 */
#include "engine/anim/animator_controller.hpp"

namespace engine {

// The reference points into `states`: another AddState on this layer may reallocate the vector and
// leave it dangling, so finish with it first or get it again through FindState.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName,
                                                 std::shared_ptr<const AnimationClip> clip) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    states.push_back(std::move(s));
    return states.back();
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
    for (auto& s : states) {
        if (s.name == stateName) return &s;
    }
    return nullptr;
}

// As with states, the reference lasts only until `layers` next grows.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorControllerLayer l;
    l.name = std::move(layerName);
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

AnimatorController& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Float);
    // AddParameter has just appended, so back() is the new parameter; the defaults for other types
    // keep their initial values.
    parameters.back().defaultFloat = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string parameterName, int defaultValue) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Int);
    parameters.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Bool);
    parameters.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameterName) {
    return AddParameter(std::move(parameterName), AnimatorParameterType::Trigger);
}

// The result is the position in order of adding, whatever the type: after AddFloat("speed") and
// AddTrigger("jump"), "jump" gives 1.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
