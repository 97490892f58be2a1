/*
 * Compiles an authored controller into the index-based form that animators share, looking up its
 * state, parameter and object names once. States keep their order, so an index into a layer's
 * source states also fits the compiled ones. Each clip's curves are split into sampled curves and
 * fixed values while the channels they touch are gathered. Facts that depend on a whole layer are
 * worked out after its states and transitions. Unknown names are logged and become -1 or a
 * default, so the build still gives a result.
 */
#include "engine/anim/compiled_controller.hpp"

#include <algorithm>

#include "engine/object/log.hpp"

namespace engine {

namespace {
// Position, rotation and scale take three slots each, in axis order, so rotation with axis 1 gives
// slot 4. The active flag has a single slot and ignores `axis`.
int ChannelSlot(ClipProperty p, int axis) {
    switch (p) {
        case ClipProperty::LocalPosition:
            return PoseChannel::kPositionSlot + axis;
        case ClipProperty::LocalRotation:
            return PoseChannel::kRotationSlot + axis;
        case ClipProperty::LocalScale:
            return PoseChannel::kScaleSlot + axis;
        case ClipProperty::Active:
            break;
    }
    return PoseChannel::kActiveSlot;
}
// The channels of `group` when the clip animates some of its axes but not all.
uint16_t PartlyAnimated(uint16_t channels, uint16_t group) {
    // For the position group 0x007, x and y alone leave 0x003, so the whole group is returned; all
    // three axes, or none, give 0.
    uint16_t animated = channels & group;
    return animated != 0 && animated != group ? group : 0;
}
// A clip-less state still has a length, so exit times and normalised time mean something.
constexpr float kEmptyStateLength = 1.0f;
}  // namespace

std::shared_ptr<const CompiledController> CompiledController::Build(
    std::shared_ptr<const AnimatorController> controller) {
    auto c = std::make_shared<CompiledController>();
    c->controller = std::move(controller);
    // Read through `c`, since the parameter has been moved from; the controller must not be null.
    const AnimatorController& ctl = *c->controller;
    // Gives a path the same index in every layer and state, adding it on first use. `paths` and
    // `channels` grow together, so one index serves both.
    auto bindingOf = [&](const std::string& path) {
        for (size_t i = 0; i < c->paths.size(); ++i) {
            if (c->paths[i] == path) return static_cast<int>(i);
        }
        c->paths.push_back(path);
        c->channels.push_back(0);
        return static_cast<int>(c->paths.size() - 1);
    };
    for (const auto& layer : ctl.layers) {
        Layer cl;
        auto stateIndex = [&](const std::string& name) {
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == name) return static_cast<int>(i);
            }
            return -1;
        };
        auto compileTransition = [&](const AnimatorTransition& t) {
            Transition ct;
            ct.destination = stateIndex(t.destination);
            ct.hasExitTime = t.hasExitTime;
            ct.exitTime = t.exitTime;
            ct.duration = t.duration;
            ct.offset = t.offset;
            if (ct.destination < 0) {
                Log::Warning("Animator controller '" + ctl.name + "': transition to unknown state '" +
                             t.destination + "' in layer '" + layer.name + "'");
            }
            for (auto& cond : t.conditions) {
                int p = ctl.FindParameter(cond.parameter);
                if (p < 0) {
                    Log::Warning("Animator controller '" + ctl.name + "': condition on unknown parameter '" +
                                 cond.parameter + "'");
                }
                // An unknown parameter keeps its condition, with index -1, which never holds;
                // dropping it would let the transition start on its other conditions alone. The
                // Float type keeps it from counting as a trigger.
                auto type = p >= 0 ? ctl.parameters[p].type : AnimatorParameterType::Float;
                ct.conditions.push_back({p, type, cond.mode, cond.threshold});
                ct.consumesTriggers |= type == AnimatorParameterType::Trigger;
            }
            return ct;
        };
        for (const auto& state : layer.states) {
            State cs;
            cs.length = kEmptyStateLength;
            cs.speed = state.speed;
            cs.loop = state.loop;
            cs.clip = state.clip.get();
            if (state.clip) {
                float d = state.clip->duration();
                cs.length = d > 0 ? d : kEmptyStateLength;
                for (const auto& curve : state.clip->curves()) {
                    int b = bindingOf(curve.path);
                    int slot = ChannelSlot(curve.property, curve.axis);
                    if (curve.curve.constant()) {
                        cs.constants.push_back({b, slot, curve.curve.Evaluate(0)});
                    } else {
                        cs.curves.push_back({b, slot, curve.curve});
                    }
                    auto bit = static_cast<uint16_t>(1u << slot);
                    // Gathered over all layers and states, whereas `touched` below covers this
                    // state's clip alone.
                    c->channels[b] |= bit;
                    auto it = std::find_if(cs.touched.begin(), cs.touched.end(),
                                           [b](auto& p) { return p.first == b; });
                    if (it == cs.touched.end()) {
                        cs.touched.emplace_back(b, bit);
                    } else {
                        it->second |= bit;
                    }
                }
                // Needs the finished masks: each axis arrives as its own curve, so a group can
                // look partial until the last one is in. A clip that moves only x has 0x001 here
                // and is seeded with 0x007.
                for (auto [b, channels] : cs.touched) {
                    auto seeded = static_cast<uint16_t>(PartlyAnimated(channels, PoseChannel::kPosition) |
                                                        PartlyAnimated(channels, PoseChannel::kRotation) |
                                                        PartlyAnimated(channels, PoseChannel::kScale));
                    if (seeded != 0) cs.seeded.emplace_back(b, seeded);
                }
            }
            for (const auto& t : state.transitions) cs.transitions.push_back(compileTransition(t));
            cl.states.push_back(std::move(cs));
        }
        for (const auto& t : layer.anyStateTransitions) cl.any.push_back(compileTransition(t));
        auto timed = [](const Transition& t) { return t.hasExitTime; };
        // An any-state transition can leave every state, so one with an exit time clears the flag
        // across the layer.
        bool anyTimed = std::any_of(cl.any.begin(), cl.any.end(), timed);
        for (auto& cs : cl.states)
            cs.parametersOnly =
                !anyTimed && std::none_of(cs.transitions.begin(), cs.transitions.end(), timed);
        cl.ikPass = layer.ikPass;
        c->ikPass = c->ikPass || layer.ikPass;
        // An unnamed default means the first state. After the check below, -1 remains only for a
        // layer without states.
        cl.defaultState =
            layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : stateIndex(layer.defaultState);
        if (cl.defaultState < 0 && !layer.states.empty()) {
            Log::Warning("Animator controller '" + ctl.name + "': default state '" + layer.defaultState +
                         "' not found in layer '" + layer.name + "'");
            cl.defaultState = 0;
        }
        c->layers.push_back(std::move(cl));
    }
    return c;
}

}  // namespace engine
