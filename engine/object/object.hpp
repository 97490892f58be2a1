#pragma once
// The root of everything that lives in a scene: scene objects and components. Each carries a
// liveness token that weak references (Ref<T>) share, so a reference reads as empty once its
// target has been destroyed.
#include <cstdint>
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every reference to it; `target` is cleared when the object dies.
struct Liveness {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: it gets its own identity and liveness.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t instanceId() const { return _id; }
    const std::shared_ptr<detail::Liveness>& liveness() const { return _liveness; }
    // False once destroyed (the end of the frame after Destroy, or an immediate teardown).
    bool alive() const { return _liveness->target != nullptr; }

protected:
    // Called by the world when the object is torn down; references read as empty from here on.
    void MarkDead() { _liveness->target = nullptr; }
    friend class World;

private:
    std::shared_ptr<detail::Liveness> _liveness;
    uint64_t _id;
};

}  // namespace engine
