#pragma once
// The animation system: advances every enabled animator once a frame, after the frame's routines
// and before late-frame hooks, in the order the animators were enabled.
#include <vector>

#include "engine/object/ref.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class Animator;
class World;

class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world) : _world(&world) {}

    void OnAnimate() override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t animatorCount() const { return _animators.size(); }

private:
    World* _world;
    std::vector<Ref<Animator>> _animators;
    bool _iterating = false;
    bool _removed = false;
};

}  // namespace engine
