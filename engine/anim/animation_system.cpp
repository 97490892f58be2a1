/*
 * Keeps the list of enabled animators, steps them in turn and hands out shared compiled
 * controllers. OnAnimate passes the animators one pose buffer, so each must be done with it before
 * the next begins. Because a step can run content code that adds or removes animators, the list
 * does not shrink while the pass is running.
 */
#include "engine/anim/animation_system.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/compiled_controller.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void AnimationSystem::Add(Animator& animator) { _animators.emplace_back(&animator); }

void AnimationSystem::Remove(Animator& animator) {
    for (auto& r : _animators) {
        if (r.get() == &animator) {
            // Emptying the slot instead of erasing it keeps the indices of a running pass valid.
            r.reset();
            _removed = true;
            break;
        }
    }
    if (!_iterating) {
        std::erase_if(_animators, [](const Ref<Animator>& r) { return !r; });
        _removed = false;
    }
}

std::shared_ptr<const CompiledController> AnimationSystem::CompiledFor(
    const std::shared_ptr<const AnimatorController>& controller) {
    // Weak references do not keep a compiled form alive, so dead ones are cleared before the
    // search.
    std::erase_if(_compiled, [](const auto& c) { return c.expired(); });
    for (const auto& weak : _compiled) {
        // A compiled form holds its controller, so an address seen here is never a newer controller's.
        if (auto c = weak.lock(); c && c->controller == controller) return c;
    }
    auto c = CompiledController::Build(controller);
    _compiled.push_back(c);
    return c;
}

void AnimationSystem::OnAnimate() {
    const Time& time = _world->time();
    float scaled = time.deltaTime(), unscaled = time.unscaledDeltaTime();
    _iterating = true;
    // Index loop over the animators present at the start: events may enable or disable others.
    size_t n = _animators.size();
    for (size_t i = 0; i < n; ++i) {
        Animator* a = _animators[i].get();
        if (a && a->isActiveAndEnabled()) a->Advance(scaled, unscaled, _pose);
    }
    _iterating = false;
    // The scan also catches references that emptied without a call to Remove.
    if (_removed ||
        std::any_of(_animators.begin(), _animators.end(), [](const Ref<Animator>& r) { return !r; })) {
        std::erase_if(_animators, [](const Ref<Animator>& r) { return !r; });
        _removed = false;
    }
}

}  // namespace engine
