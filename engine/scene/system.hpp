#pragma once
// A system is an engine service that runs at fixed points of the frame (physics, animation,
// rendering, audio, input). Systems are created on first use by World::system<T>() and run in
// order of their `order()`, then of creation.
namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual int order() const { return 0; }
    virtual void OnInput() {}        // first, before start hooks
    virtual void OnPhysicsStep() {}  // each physics step, after its hooks and routines
    virtual void OnAnimate() {}      // after the frame's routines, before late-frame hooks
    virtual void OnRender() {}       // after late-frame hooks
    virtual void OnFrameEnd() {}     // after end-of-frame routines, before destroys and scene loads
};

}  // namespace engine
