/*
 * Runs a controller's state machine for one object and poses the objects below it. Once a frame
 * Advance moves the layers' clocks and tries their transitions, reads the current pose into the
 * shared buffer, blends the states' samples over it and writes it back; limb goals and clip events
 * follow, because they run content code. Parameters set between frames steer the transitions. The
 * compiled form, parameters and layers are made together on first use, so code that reads them
 * must first have EnsureCompiled succeed.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.hpp"
#include "engine/math/math.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/object/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {
constexpr uint16_t kPosBits = PoseChannel::kPosition, kRotBits = PoseChannel::kRotation,
                   kScaleBits = PoseChannel::kScale, kActiveBit = PoseChannel::kActive;
constexpr int kPosSlot = PoseChannel::kPositionSlot, kRotSlot = PoseChannel::kRotationSlot,
              kScaleSlot = PoseChannel::kScaleSlot, kActiveSlot = PoseChannel::kActiveSlot;
// Slots index the sample array directly, so its size has to follow the channel layout.
static_assert(sizeof(PoseEntry::sample) / sizeof(float) == PoseChannel::kSlots);
// A huge frame on a tiny looping clip would otherwise queue events without bound.
constexpr int kMaxEventLoopsPerFrame = 64;

Vector3 SlotVector(const float* slots) { return Vector3(slots[0], slots[1], slots[2]); }
void SetSlots(float* slots, const Vector3& v) {
    slots[0] = v.x;
    slots[1] = v.y;
    slots[2] = v.z;
}

// The engine's Euler convention (Y * X * Z, degrees) written out, since rigs convert every animated
// rotation every frame; a turn about z alone (the side view's usual case) needs one sine and cosine.
Quaternion EulerToQuaternion(const Vector3& degrees) {
    // Quaternions take half the turn, hence the 0.5: 90 degrees about z gives w = z = cos 45° =
    // 0.707.
    const float k = Mathf::Deg2Rad * 0.5f;
    if (degrees.x == 0 && degrees.y == 0)
        return Quaternion(std::cos(degrees.z * k), 0, 0, std::sin(degrees.z * k));
    float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
    return Quaternion(cy * cx * cz + sy * sx * sz, cz * cy * sx + cx * sy * sz, cz * cx * sy - cy * sx * sz,
                      cy * cx * sz - cz * sy * sx);
}

// Normalised lerp along the shorter arc, as Quat::Lerp, written out: rigs blend most of their
// rotations every frame, always with a weight already in 0..1.
Quaternion BlendRotation(const Quaternion& a, const Quaternion& b, float w) {
    // q and -q are the same rotation. A negative dot product means b lies on the far side, and
    // flipping the sign of its weight takes the shorter way round.
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    float wa = 1.0f - w, wb = d < 0.0f ? -w : w;
    Quaternion q(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb);
    float len2 = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    // Unit inputs do not end here, as their blend has a squared length of at least 0.5; this keeps
    // zero quaternions from a division by zero.
    if (len2 <= 0.0f) return Quaternion(1, 0, 0, 0);
    return q * (1.0f / std::sqrt(len2));
}
}  // namespace

// A copy takes over settings and controller but not the compiled form, parameter values, layer
// states or found targets. It makes its own on first use, so it starts from the controller's
// defaults and poses the objects below itself rather than the original's.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      logWarnings(other.logWarnings),
      updateMode(other.updateMode),
      applyRootMotion(other.applyRootMotion),
      ikLimbs(other.ikLimbs),
      _controller(other._controller) {}

Animator::~Animator() = default;

void Animator::OnCreate() { EnsureCompiled(); }

void Animator::OnEnable() {
    // The first enabling skips this, so parameters set and states played before it are kept.
    if (_wasDisabled) {
        // Enabled again (the component or its object): the machine starts over from the default
        // states, keeping its parameters. Content restarts a machine this way; a held pose is speed 0.
        ResetStates();
        // Children may have changed while it was off, so the next Advance looks the paths up
        // again.
        _bound = false;
    }
    _wasDisabled = false;
    world().system<AnimationSystem>().Add(*this);
    _registered = true;
}

void Animator::OnDisable() {
    if (_registered) world().system<AnimationSystem>().Remove(*this);
    _registered = false;
    _wasDisabled = true;
}

// Parameters, layer weights and states go back to the defaults, even when the same controller is
// set again. A null controller leaves the animator idle: Advance returns at once and layerCount
// gives 0.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _compiled.reset();
    _bound = false;
    EnsureCompiled();
}

// Needed after objects below the animator are added, renamed or replaced, since targets are
// otherwise looked up once and kept. The search itself waits for the next Advance.
void Animator::Rebind() { _bound = false; }

// ---- compilation ----------------------------------------------------------------------------------

bool Animator::EnsureCompiled() const {
    if (_compiled) return true;
    if (!_controller) return false;
    // Const getters can be the first use of an animator, so compiling has to work from them as
    // well.
    auto self = const_cast<Animator*>(this);
    self->_compiled = world().system<AnimationSystem>().CompiledFor(_controller);
    // One target per compiled path, in the same order: a path's index is also its index in the
    // channels and in the pose buffer.
    self->_targets.assign(_compiled->paths.size(), Ref<Transform>());
    // This comes after _compiled is set, because ResetStates takes the default states from it.
    self->ResetToDefaults();
    return true;
}

void Animator::ResetToDefaults() {
    _params.assign(_controller->parameters.size(), ParamValue{});
    for (size_t i = 0; i < _params.size(); ++i) {
        const auto& p = _controller->parameters[i];
        _params[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    _layers.assign(_controller->layers.size(), LayerState{});
    // The base layer gets weight 1 whatever the controller says, matching SetLayerWeight, which
    // refuses to change it.
    for (size_t i = 0; i < _layers.size(); ++i)
        _layers[i].weight = i == 0 ? 1.0f : _controller->layers[i].defaultWeight;
    ResetStates();
}

void Animator::ResetStates() {
    if (!_compiled) return;
    for (size_t i = 0; i < _layers.size(); ++i) {
        // The weight outlives the reset, while clocks, cross-fades and the note that a layer has
        // settled are dropped.
        float w = _layers[i].weight;
        _layers[i] = LayerState{};
        _layers[i].weight = w;
        _layers[i].state = _compiled->layers[i].defaultState;
    }
    for (size_t i = 0; i < _params.size(); ++i) {
        // Bool, int and float values stay; a trigger still waiting is dropped, so that it cannot
        // fire a transition out of the fresh default state.
        if (_controller->parameters[i].type == AnimatorParameterType::Trigger) _params[i].b = false;
    }
}

void Animator::ResolveBindings() {
    _bound = true;
    for (size_t i = 0; i < _targets.size(); ++i) {
        const std::string& path = _compiled->paths[i];
        // An empty path is the animator's own object. A path that is not found leaves an empty
        // target, whose pose entry is passed over until the next binding.
        SceneObject* o = path.empty() ? &sceneObject() : sceneObject().FindChild(path);
        _targets[i] = o ? Ref<Transform>(&o->transform()) : Ref<Transform>();
    }
    for (size_t i = 0; i < ikLimbs.size(); ++i) {
        // Limbs pair with goals by position in the list; an empty name leaves that goal without an
        // object.
        SceneObject* o = ikLimbs[i].empty() ? nullptr : sceneObject().FindChild(ikLimbs[i]);
        _ikTargets[i] = o ? Ref<Transform>(&o->transform()) : Ref<Transform>();
    }
}

// ---- parameters -----------------------------------------------------------------------------------

int Animator::FindParam(std::string_view name, AnimatorParameterType type, bool warn) const {
    warn = warn && logWarnings;
    if (!EnsureCompiled()) {
        if (warn)
            Log::Warning("Animator on '" + this->name() + "' has no controller (parameter '" +
                         std::string(name) + "')");
        return -1;
    }
    // A parameter of another type counts as missing: SetBool on a float parameter changes nothing
    // and warns. Callers must check for -1 before indexing _params.
    int p = _controller->FindParameter(name);
    if (p >= 0 && _controller->parameters[p].type == type) return p;
    if (warn)
        Log::Warning("Animator on '" + this->name() + "': parameter '" + std::string(name) +
                     "' does not exist");
    return -1;
}

// Matches a parameter of any type, without a warning and without compiling the controller.
bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name) >= 0;
}

template <class T>
void Animator::SetParam(std::string_view name, AnimatorParameterType type, T ParamValue::*field, T value) {
    int p = FindParam(name, type);
    if (p < 0) return;
    // Equal values (0 and -0 too) pass every condition alike.
    bool changed = !(_params[p].*field == value);
    _params[p].*field = value;
    // AdvanceLayer compares this count with the one it noted when a layer settled. Writing the
    // same value every frame therefore costs no new round of transition tests, while a write that
    // skipped the count could leave a layer stuck in its state.
    if (changed) ++_paramChanges;
}

// The trigger stays set until a transition that tested it is taken, ResetTrigger is called or the
// states are reset; time alone does not clear it.
void Animator::SetTrigger(std::string_view name) {
    SetParam(name, AnimatorParameterType::Trigger, &ParamValue::b, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParam(name, AnimatorParameterType::Trigger, &ParamValue::b, false);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetParam(name, AnimatorParameterType::Bool, &ParamValue::b, value);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParam(name, AnimatorParameterType::Float, &ParamValue::f, value);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetParam(name, AnimatorParameterType::Int, &ParamValue::i, value);
}
// Reading a trigger does not use it up.
bool Animator::GetTrigger(std::string_view name) const {
    int p = FindParam(name, AnimatorParameterType::Trigger);
    return p >= 0 && _params[p].b;
}

bool Animator::GetBool(std::string_view name) const {
    int p = FindParam(name, AnimatorParameterType::Bool);
    return p >= 0 && _params[p].b;
}
float Animator::GetFloat(std::string_view name) const {
    int p = FindParam(name, AnimatorParameterType::Float);
    return p >= 0 ? _params[p].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    int p = FindParam(name, AnimatorParameterType::Int);
    return p >= 0 ? _params[p].i : 0;
}

// ---- states and layers ----------------------------------------------------------------------------

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!EnsureCompiled()) {
        Log::Warning("Animator on '" + name() + "' has no controller (state '" + std::string(state) + "')");
        return;
    }
    int from = layer < 0 ? 0 : layer, to = layer < 0 ? layerCount() : layer + 1;
    if (layer >= layerCount()) {
        Log::Warning("Animator on '" + name() + "': layer " + std::to_string(layer) + " does not exist");
        return;
    }
    for (int l = from; l < to; ++l) {
        const auto& states = _controller->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            if (states[s].name != state) continue;
            LayerState& ls = _layers[l];
            ls.state = static_cast<int>(s);
            // normalizedTime is a share of the state's length: 0.5 in a 2 second state starts at 1
            // second.
            ls.time = normalizedTime * StateLength(l, ls.state);
            // Makes the next step count events lying exactly at the start time, which would
            // otherwise be taken as already past.
            ls.fresh = true;
            // A cross-fade under way is dropped, or it would carry the layer off to its old
            // destination.
            ls.next = -1;
            return;
        }
    }
    Log::Warning("Animator on '" + name() + "': state '" + std::string(state) + "' does not exist");
}

// Compiles on demand, so a layer number below this count also guarantees that _compiled and
// _layers can be read. The getters below lean on that.
int Animator::layerCount() const { return EnsureCompiled() ? static_cast<int>(_layers.size()) : 0; }

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!_controller) return -1;
    for (size_t i = 0; i < _controller->layers.size(); ++i) {
        if (_controller->layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Warning("Animator on '" + name() + "': layer " + std::to_string(layer) + " does not exist");
        return;
    }
    // The base layer always counts fully.
    if (layer > 0) _layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Empty for a layer that does not exist or has no state. During a cross-fade this is still the
// state being left; nextStateName gives the one coming in.
std::string Animator::currentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || _layers[layer].state < 0) return {};
    return _controller->layers[layer].states[_layers[layer].state].name;
}

std::string Animator::nextStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || _layers[layer].next < 0) return {};
    return _controller->layers[layer].states[_layers[layer].next].name;
}

// The clock is not wrapped, so the result counts passes: 5 seconds into a 2 second state is 2.5,
// halfway through the third pass.
float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount() || _layers[layer].state < 0) return 0.0f;
    return _layers[layer].time / StateLength(layer, _layers[layer].state);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[layer].next >= 0;
}

// Reads _compiled without a check, so callers make sure of it first. normalizedTime divides by the
// result, which therefore must not be 0.
float Animator::StateLength(int layer, int state) const {
    return _compiled->layers[layer].states[state].length;
}

// ---- limb goals -----------------------------------------------------------------------------------

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& p) { _ik[Index(goal)].position = p; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& q) { _ik[Index(goal)].rotation = q; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
    _ik[Index(goal)].positionWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
    _ik[Index(goal)].rotationWeight = std::clamp(w, 0.0f, 1.0f);
}

// ---- the frame ------------------------------------------------------------------------------------

void Animator::Advance(float scaledDeltaTime, float unscaledDeltaTime, std::vector<PoseEntry>& pose) {
    if (!_compiled && !EnsureCompiled()) return;
    if (!_bound) ResolveBindings();
    // speed scales clip time and cross-fades alike, and 0 holds the pose.
    float dt = (updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : scaledDeltaTime) * speed;
    // The layers move one after another before any is sampled, so a trigger used up by one layer
    // is already gone for the layers after it in the same frame.
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l) AdvanceLayer(l, dt);
    // Nothing between reading the pose and writing it runs content code, so no target can go meanwhile.
    ReadPose(pose);
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l) SampleLayer(l, pose);
    WritePose(pose);
    // Keep the controller (its clips hold the pending events) alive while content code runs: IK
    // receivers and events may swap it. Most frames run none, and skip the shared count.
    if (_pendingEvents.empty() && !(_compiled && _compiled->ikPass)) return;
    auto keep = _controller;
    bool ik = false;
    for (int l = 0; l < static_cast<int>(_layers.size()); ++l) {
        // A receiver may have swapped the controller, so the current one is asked each time.
        if (_compiled && l < static_cast<int>(_compiled->layers.size()) && _compiled->layers[l].ikPass) {
            RunIKPass(l);
            ik = true;
        }
    }
    if (ik) {
        for (size_t g = 0; g < _ik.size(); ++g) {
            Transform* t = _ikTargets[g].get();
            const IKGoal& goal = _ik[g];
            if (!t) continue;
            // Goals pull from the animated pose written above, once the receivers have had their
            // say. A weight of 0.5 goes halfway and 0 leaves the limb as animated.
            if (goal.positionWeight > 0)
                t->SetPosition(Lerp(t->position(), goal.position, goal.positionWeight));
            if (goal.rotationWeight > 0)
                t->SetRotation(Quat::Slerp(t->rotation(), goal.rotation, goal.rotationWeight));
        }
    }
    // Events go out last, so their receivers find the frame's pose and limb goals in place.
    DispatchEvents();
}

void Animator::AdvanceLayer(int l, float dt) {
    LayerState& ls = _layers[l];
    if (ls.state < 0) return;
    const auto& layer = _compiled->layers[l];
    // Most clips have no events: those skip the call.
    auto hasEvents = [&](int s) {
        const AnimationClip* clip = layer.states[s].clip;
        return clip && !clip->events().empty();
    };
    const auto& state = layer.states[ls.state];
    // The time before the step is kept for two tests of what it passed: clip events and exit
    // times.
    float prev = ls.time;
    ls.time += dt * state.speed;
    if (hasEvents(ls.state)) CollectEvents(l, ls.state, prev, ls.time, ls.fresh);
    ls.fresh = false;
    // During a cross-fade both states' clocks run and both fire their events. No transition is
    // tried until a later step, which is why this branch returns.
    if (ls.next >= 0) {
        float nprev = ls.nextTime;
        ls.nextTime += dt * layer.states[ls.next].speed;
        if (hasEvents(ls.next)) CollectEvents(l, ls.next, nprev, ls.nextTime, ls.nextFresh);
        ls.nextFresh = false;
        // The absolute value lets a fade finish at negative speed too.
        ls.fadeElapsed += std::fabs(dt);
        if (ls.fadeElapsed >= ls.fadeDuration) {
            ls.state = ls.next;
            // The new state goes on from the time it reached while fading in, so the motion does
            // not jump.
            ls.time = ls.nextTime;
            ls.next = -1;
        }
        return;
    }
    // A state whose ways out test parameters only stays put until one changes.
    if (state.parametersOnly && ls.settledState == ls.state && ls.settledAt == _paramChanges) return;
    // Settling is noted when no way out was open. A taken transition leaves the note alone, so the
    // new state gets its own tests.
    if (!TryTransitions(l, prev) && state.parametersOnly) {
        ls.settledState = ls.state;
        ls.settledAt = _paramChanges;
    }
}

void Animator::CollectEvents(int l, int state, float from, float to, bool inclusive) {
    const auto& cs = _compiled->layers[l].states[state];
    const AnimationClip* clip = cs.clip;
    // Backward steps fire nothing, nor does a step of no length unless the start counts.
    if (!clip || clip->events().empty() || to < from || (to == from && !inclusive)) return;
    float len = cs.length;
    auto fires = [&](float t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    if (!cs.loop) {
        for (const auto& e : clip->events()) {
            // The clock of a clip that does not loop runs on past its end; the events, being in
            // the past by then, do not repeat.
            if (e.time <= len && fires(e.time)) _pendingEvents.push_back({&e});
        }
        return;
    }
    // A looping clip: every pass through an event's time fires it, several passes in a long frame too.
    int first = static_cast<int>(std::floor(from / len)), last = static_cast<int>(std::floor(to / len));
    // Passes beyond the cap lose their events; the clock itself still moves the full step.
    last = std::min(last, first + kMaxEventLoopsPerFrame);
    for (int cycle = first; cycle <= last; ++cycle) {
        float base = static_cast<float>(cycle) * len;
        for (const auto& e : clip->events()) {
            if (e.time < len && fires(base + e.time)) _pendingEvents.push_back({&e});
        }
    }
}

// Conditions are joined by "and", so an empty list holds and leaves the decision to the exit time.
bool Animator::ConditionsHold(const CompiledController::Transition& ct) const {
    for (const auto& c : ct.conditions) {
        // A negative index refers to no parameter, and such a condition blocks its transition. The
        // check also guards the lookup below.
        if (c.param < 0) return false;
        const ParamValue& v = _params[c.param];
        // Ints are compared as floats, so one threshold serves both number types.
        float number = c.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions(int l, float previousTime) {
    LayerState& ls = _layers[l];
    const auto& cl = _compiled->layers[l];
    const auto& state = cl.states[ls.state];
    auto exitReached = [&](const CompiledController::Transition& t) {
        if (!t.hasExitTime) return true;
        float curN = ls.time / state.length;
        // A looping state offers such an exit once per pass, in the step that crosses it. With
        // exit time 0.75, going from 1.7 to 1.8 crosses 1.75, as the floors are 0 and 1; from 1.8
        // to 1.9 both are 1, so the next chance comes at 2.75.
        if (state.loop && t.exitTime < 1.0f) {
            float prevN = previousTime / state.length;
            return curN >= t.exitTime && std::floor(prevN - t.exitTime) < std::floor(curN - t.exitTime);
        }
        // Otherwise the exit stays open once reached, and the transition can wait there for its
        // conditions.
        return curN >= t.exitTime;
    };
    auto attempt = [&](const CompiledController::Transition& ct, bool fromAny) {
        // A transition from any state must not re-enter the current one, or a condition that stays
        // true would restart it again and again. A state's own transition may lead back to itself.
        if (ct.destination < 0 || (fromAny && ct.destination == ls.state)) return false;
        if (!exitReached(ct) || !ConditionsHold(ct)) return false;
        // The transition uses up the triggers it tested.
        if (ct.consumesTriggers) {
            for (const auto& c : ct.conditions) {
                // The index is valid here, since ConditionsHold has turned down negative ones.
                if (c.type == AnimatorParameterType::Trigger) _params[c.param].b = false;
            }
            // Clearing a trigger changes a parameter too, so settled layers have to test their
            // conditions again.
            ++_paramChanges;
        }
        StartTransition(l, ct.destination, ct);
        return true;
    };
    // Transitions from any state go before the state's own, and within a list the first that
    // passes wins, so the order of the lists is their priority.
    for (const auto& ct : cl.any) {
        if (attempt(ct, true)) return true;
    }
    for (const auto& ct : cl.states[ls.state].transitions) {
        if (attempt(ct, false)) return true;
    }
    return false;
}

void Animator::StartTransition(int l, int destination, const CompiledController::Transition& t) {
    LayerState& ls = _layers[l];
    // The offset is a share of the destination's length: 0.25 of a 2 second state starts it at 0.5
    // seconds.
    float start = t.offset * StateLength(l, destination);
    // Without a duration the layer cuts straight over, which also avoids a fade of no length.
    if (t.duration <= 0) {
        ls.state = destination;
        ls.time = start;
        ls.next = -1;
        // Events at the destination's start belong to this frame.
        CollectEvents(l, destination, start, start, true);
        // The start's events were queued just above; left fresh, the state would fire them again
        // in the next step.
        ls.fresh = false;
        return;
    }
    ls.next = destination;
    ls.nextTime = start;
    // Here the events at the start are left to the first step of the fade, in AdvanceLayer.
    ls.nextFresh = true;
    ls.fadeElapsed = 0;
    ls.fadeDuration = t.duration;
}

void Animator::ReadPose(std::vector<PoseEntry>& pose) {
    // The buffer is shared with other animators and does not shrink here, so entries beyond this
    // animator's targets may hold another's leftovers; loops must go by _targets.
    if (pose.size() < _targets.size()) pose.resize(_targets.size());
    for (size_t i = 0; i < _targets.size(); ++i) {
        PoseEntry& e = pose[i];
        Transform* tr = _targets[i].get();
        e.target = tr;
        // The mask starts empty because the entry may still carry the previous animator's.
        e.mask = 0;
        if (!tr) continue;
        // Only what some state animates: the rest is neither blended nor written.
        uint16_t channels = _compiled->channels[i];
        if (channels & kPosBits) e.pos = tr->localPosition();
        if (channels & kRotBits) e.rot = tr->localRotation();
        if (channels & kScaleBits) e.scale = tr->localScale();
        if (channels & kActiveBit) e.active = tr->sceneObject().activeSelf();
    }
}

void Animator::SampleLayer(int l, std::vector<PoseEntry>& pose) {
    const LayerState& ls = _layers[l];
    if (ls.state < 0) return;
    // Upper layers blend over what the layers below left in the buffer, so layer order matters.
    float w = l == 0 ? 1.0f : ls.weight;
    if (w <= 0) return;
    SampleState(l, ls.state, ls.time, w, pose);
    if (ls.next >= 0) {
        // The old state is laid down at the layer's full weight and the new one blended over it. A
        // quarter of the way through the fade f is 0.25, which on the base layer gives three
        // quarters old and one quarter new.
        float f = ls.fadeDuration > 0 ? std::clamp(ls.fadeElapsed / ls.fadeDuration, 0.0f, 1.0f) : 1.0f;
        SampleState(l, ls.next, ls.nextTime, w * f, pose);
    }
}

void Animator::SampleState(int l, int s, float time, float w, std::vector<PoseEntry>& pose) {
    const auto& cs = _compiled->layers[l].states[s];
    if (!cs.clip || w <= 0) return;
    float len = cs.length;
    // Looping time wraps into the clip: 5 seconds in a length of 2 becomes 1, and -0.5 becomes
    // 1.5. Other clips hold their first or last pose.
    float t = cs.loop ? time - std::floor(time / len) * len : std::clamp(time, 0.0f, len);
    // Values are blended as whole vectors, so slots the clip may not fill are first loaded from
    // the current pose. This must come before the curves, which overwrite the slots they animate.
    for (auto [b, groups] : cs.seeded) {
        PoseEntry& e = pose[b];
        if (groups & kPosBits) SetSlots(e.sample + kPosSlot, e.pos);
        if (groups & kScaleBits) SetSlots(e.sample + kScaleSlot, e.scale);
        // Axes the clip leaves alone keep the current angle.
        if (groups & kRotBits) SetSlots(e.sample + kRotSlot, Quat::EulerAngles(e.rot));
    }
    // Constants are values that do not depend on t, so they are copied without evaluating a curve.
    for (const auto& c : cs.constants) pose[c.binding].sample[c.slot] = c.value;
    for (const auto& c : cs.curves) pose[c.binding].sample[c.slot] = c.curve.Evaluate(t);
    for (auto [b, channels] : cs.touched) {
        PoseEntry& e = pose[b];
        if (!e.target) continue;  // its object is gone
        if (channels & kPosBits) {
            Vector3 p = SlotVector(e.sample + kPosSlot);
            e.pos = w >= 1 ? p : Lerp(e.pos, p, w);
        }
        if (channels & kRotBits) {
            Quaternion q = EulerToQuaternion(SlotVector(e.sample + kRotSlot));
            // Normalised lerp: layer and cross-fade blends are between nearby poses, where it matches slerp.
            e.rot = w >= 1 ? q : BlendRotation(e.rot, q, w);
        }
        if (channels & kScaleBits) {
            Vector3 v = SlotVector(e.sample + kScaleSlot);
            e.scale = w >= 1 ? v : Lerp(e.scale, v, w);
        }
        // With a weight below one half the switch is ignored, so in a base layer cross-fade the
        // new state's on or off takes hold at the midpoint.
        if (channels & kActiveBit && w >= 0.5f)
            e.active = e.sample[kActiveSlot] > 0.5f;  // a switch does not blend
        // WritePose writes the channels marked here; what was read but not sampled stays as the
        // object has it.
        e.mask |= channels;
    }
}

void Animator::WritePose(std::vector<PoseEntry>& pose) {
    // Switching an object on or off below runs its components' code; after the first, a target that
    // went meanwhile is skipped. Until then the targets read with the pose are still there.
    bool contentRan = false;
    for (size_t i = 0; i < _targets.size(); ++i) {
        const PoseEntry& e = pose[i];
        if (e.mask == 0) continue;
        Transform* tr = contentRan ? _targets[i].get() : e.target;
        if (!tr) continue;
        // The blends leave rotations unit length.
        if (e.mask & (kPosBits | kRotBits | kScaleBits)) {
            tr->SetLocalPose(e.mask & kPosBits ? &e.pos : nullptr, e.mask & kRotBits ? &e.rot : nullptr,
                             e.mask & kScaleBits ? &e.scale : nullptr);
        }
        // SetActive is called on a real change alone, which keeps components from being switched
        // anew every frame.
        if (e.mask & kActiveBit && tr->sceneObject().activeSelf() != e.active) {
            contentRan = true;
            tr->sceneObject().SetActive(e.active);
        }
    }
}

void Animator::RunIKPass(int l) {
    // Copy: a receiver may add components.
    std::vector<Ref<Component>> receivers;
    for (auto& c : sceneObject().components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<AnimatorIKReceiver*>(c.get()))
            receivers.emplace_back(c.get());
    }
    for (auto& r : receivers) {
        // An earlier receiver may have removed or disabled this one, so it is checked again just
        // before its call.
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            dynamic_cast<AnimatorIKReceiver*>(c)->OnAnimatorIK(l);
    }
}

void Animator::DispatchEvents() {
    if (_pendingEvents.empty()) return;
    std::vector<PendingEvent> events;
    // The queue is emptied before the first call, so anything queued meanwhile does not disturb
    // the list being walked.
    events.swap(_pendingEvents);
    Ref<SceneObject> owner(&sceneObject());
    for (const auto& pe : events) {
        // An event may destroy the animator's own object; the remaining events then have nobody to
        // go to.
        if (!owner) break;
        if (!owner->SendMessage(pe.event->function, pe.event->arg)) {
            Log::Warning("Animation event '" + pe.event->function + "' on '" + owner->name +
                         "' has no receiver");
        }
    }
    // Events raised by the calls above (a Play from inside an event) wait for the next frame.
    events.clear();
    if (_pendingEvents.empty()) _pendingEvents.swap(events);  // keep the buffer
}

}  // namespace engine
